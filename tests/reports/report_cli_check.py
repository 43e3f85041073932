#!/usr/bin/python3
"""nuvar-cli report as a script meets it: the files it writes, where it writes them, its errors,
and the calendar file read back with a real iCalendar parser (python3-icalendar).

usage: report_cli_check.py NUVAR_CLI
"""
import datetime
import json
import os
import subprocess
import sys
import tempfile
import unittest

import icalendar

CLI = None
LONDON = "2643743"  # Europe/London: summer time begins on 30 March 2025
KARACHI = ["--lat", "24.8608", "--lon", "67.0104", "--tz", "5"]


def run(*arguments, env=None):
    return subprocess.run([CLI, *arguments], capture_output=True, text=True, env=env)


def times(location, date):
    result = run("times", *location, "--date", date, "--json")
    assert result.returncode == 0, result.stderr
    return json.loads(result.stdout)


def moment(date, clock_text, offset_hours):
    """The UTC moment a clock text of the program names on a date at a fixed offset."""
    clock, meridiem = clock_text.split(" ")
    hour, minute = (int(part) for part in clock.split(":"))
    if meridiem == "PM" and hour != 12:
        hour += 12
    local = datetime.datetime.fromisoformat(date).replace(hour=hour, minute=minute)
    return (local - datetime.timedelta(hours=offset_hours)).replace(tzinfo=datetime.timezone.utc)


def events(path):
    with open(path, "rb") as file:
        calendar = icalendar.Calendar.from_ical(file.read())
    return [component for component in calendar.walk("VEVENT")]


class ReportCommand(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.TemporaryDirectory()
        self.dir = self.folder.name
        os.environ["NUVAR_DATA_DIR"] = os.path.join(self.dir, "data")
        os.environ["NUVAR_REGISTRY_FILE"] = os.path.join(self.dir, "registry.ini")

    def tearDown(self):
        self.folder.cleanup()

    def output(self, name):
        return os.path.join(self.dir, name)

    # offset_hours: the fixed offset of the times, or None for the one each day's times report.
    def check_events(self, path, location, offset_hours, days, sample_days, asr_key):
        found = events(path)
        self.assertEqual(len(found), 6 * days)
        self.assertEqual(len({str(event["UID"]) for event in found}), len(found))
        keys = {"Fajr": "fajr", "Sunrise": "sunrise", "Zuhr": "zuhr", "Maghrib": "maghrib", "Isha": "isha"}
        for date in sample_days:
            expected = times(location, date)
            offset = expected["utc_offset"] if offset_hours is None else offset_hours
            on_day = [event for event in found if str(event["UID"]).startswith(date.replace("-", ""))]
            self.assertEqual(len(on_day), 6, date)
            for event in on_day:
                summary = str(event["SUMMARY"])
                key = asr_key if summary.startswith("Asr") else keys[summary]
                start = event.decoded("DTSTART")
                self.assertIsNotNone(start.tzinfo, summary)
                self.assertEqual(start.astimezone(datetime.timezone.utc),
                                 moment(date, expected[key], offset), f"{date} {summary}")

    def test_calendar_in_the_city_zone_across_summer_time(self):
        path = self.output("london.ics")
        result = run("report", "--city-id", LONDON, "--from", "2025-03-28", "--to", "2025-04-03",
                     "--format", "ics", "--output", path)
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertEqual(result.stdout.strip(), path)
        text = open(path, "rb").read()
        self.assertIn(b"DTSTART;TZID=Europe/London:", text)
        self.assertNotIn(b"\n", text.replace(b"\r\n", b""))
        # London's times follow its summer time from 30 March; the calendar carries the moments of
        # those times at the offset each day's times were computed with.
        sample_days = ["2025-03-28", "2025-03-31", "2025-04-02"]
        self.assertEqual([times(["--city-id", LONDON], date)["utc_offset"] for date in sample_days], [0, 1, 1])
        self.check_events(path, ["--city-id", LONDON], None, 7, sample_days, "asr_shafi")
        # A day after the change reads an hour later on the clock than the page's standard time.
        fajr = [event for event in events(path) if str(event["UID"]) == f"20250331-fajr-city{LONDON}@nuvar"][0]
        self.assertEqual(fajr.decoded("DTSTART").utcoffset(), datetime.timedelta(hours=1))

    def test_calendar_in_utc_without_a_zone_with_the_hanafi_asr(self):
        path = self.output("karachi.ics")
        result = run("report", *KARACHI, "--hanafi", "--week", "2025-12-29", "--format", "ics", "--output", path)
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertNotIn(b"VTIMEZONE", open(path, "rb").read())
        self.check_events(path, KARACHI, 5, 7, ["2025-12-29", "2025-12-31", "2026-01-04"], "asr_hanafi")

    def test_csv_is_the_year_command(self):
        path = self.output("year.csv")
        self.assertEqual(run("report", *KARACHI, "--year", "2024", "--format", "csv", "--output", path).returncode, 0)
        year = run("year", *KARACHI, "--year", "2024")
        self.assertEqual(open(path, encoding="utf-8").read(), year.stdout)

    def test_default_is_this_year_as_html_in_the_report_folder(self):
        # The user's documents folder, never the program's (read-only once installed).
        documents = self.output("documents")
        env = dict(os.environ, XDG_DOCUMENTS_DIR=documents)
        result = run("report", *KARACHI, env=env)
        self.assertEqual(result.returncode, 0, result.stderr)
        folder = os.path.join(documents, "nuvar")
        path = os.path.join(folder, "Nuvar_Times_for_City_command line.html")
        self.assertEqual(result.stdout.strip(), path)
        page = open(path, "rb").read()
        self.assertTrue(page.startswith(b"\xef\xbb\xbf<!--Created by nuvar"))
        self.assertEqual(page.count(b"<tr>\r\n"), 366)
        # The tests run in the C locale, whose short date is "1 Jan 2026".
        self.assertIn(f"<tr>\r\n<td>1 Jan {datetime.date.today().year}</td>".encode(), page)
        self.assertEqual(os.listdir(folder), ["Nuvar_Times_for_City_command line.html"])

    def test_month_and_bad_input(self):
        path = self.output("month.csv")
        self.assertEqual(run("report", *KARACHI, "--month", "2024-02", "--format", "csv", "--output", path).returncode, 0)
        rows = open(path).read().splitlines()
        self.assertEqual((len(rows), rows[1][:10], rows[-1][:10]), (30, "2024-02-01", "2024-02-29"))

        for arguments in (["--year", "2025", "--month", "2025-01"], ["--from", "2025-01-01"],
                          ["--from", "2025-02-01", "--to", "2025-01-01"], ["--from", "2020-01-01", "--to", "2030-01-01"],
                          ["--month", "2025-13"], ["--month", "2025-1"], ["--week", "2025-02-30"],
                          ["--format", "pdf"], ["--year", "1899"]):
            result = run("report", *KARACHI, *arguments, "--output", self.output("no.html"))
            self.assertEqual(result.returncode, 2, arguments)
            self.assertTrue(result.stderr.startswith("nuvar-cli report: "), result.stderr)
            self.assertFalse(os.path.exists(self.output("no.html")), arguments)
        self.assertEqual(run("report", *KARACHI, "--from", "2020-01-01", "--to", "2029-12-31", "--format", "csv",
                             "--output", path).returncode, 0)

    def test_failed_write_is_reported_and_keeps_nothing_half_written(self):
        blocked = self.output("blocked.html")
        os.mkdir(blocked)
        result = run("report", *KARACHI, "--output", blocked)
        self.assertEqual(result.returncode, 1)
        # One line that names the file and why it was refused.
        self.assertEqual(result.stderr.count("\n"), 1, result.stderr)
        self.assertIn("In View Report ", result.stderr)
        self.assertIn(f"{blocked}: a folder, not a regular file", result.stderr)
        self.assertEqual(result.stdout, "")
        self.assertTrue(os.path.isdir(blocked))


if __name__ == "__main__":
    CLI = sys.argv.pop(1)
    unittest.main(verbosity=2)
