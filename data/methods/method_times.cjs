// Writes the reference table of method_times.csv to standard output: for each city and each
// sampled day of 2026 (every fifth day and the equinoxes and solstices), every named method with its default high-latitude rule, as the adhan
// package computes them, brought to the methods' published conventions where the package
// departs from them (see "published" below). Times are the local standard time of the city's
// fixed offset, HH:MM, rounded to the nearest minute; an empty field is a time that does not
// exist on that day.
'use strict';
const path = require('path');
const adhan = require('adhan');
// Two of the package's inner modules, for Asr (see publishedAsr).
const inner = (file) => require(path.join(path.dirname(require.resolve('adhan')), file)).default;
const SolarTime = inner('SolarTime.js');
const SolarCoordinates = inner('SolarCoordinates.js');
const Astronomical = inner('Astronomical.js');

// name, latitude, longitude, standard offset in hours
const cities = [
  ['Orcadas', -60.74, -44.74, -3],
  ['Puerto Williams', -54.93, -67.61, -3],
  ['Rio Gallegos', -51.62, -69.22, -3],
  ['Hobart', -42.88, 147.33, 10],
  ['Wellington', -41.29, 174.78, 12],
  ['Buenos Aires', -34.6, -58.38, -3],
  ['Cape Town', -33.92, 18.42, 2],
  ['Sydney', -33.87, 151.21, 10],
  ['Johannesburg', -26.2, 28.05, 2],
  ['Sao Paulo', -23.55, -46.63, -3],
  ['Lima', -12.05, -77.04, -5],
  ['Jakarta', -6.21, 106.85, 7],
  ['Nairobi', -1.29, 36.82, 3],
  ['Singapore', 1.35, 103.82, 8],
  ['Lagos', 6.52, 3.38, 1],
  ['Kochi', 9.93, 76.27, 5.5],
  ['Mecca', 21.4225, 39.8262, 3],
  ['Karachi', 24.86, 67.01, 5],
  ['Dubai', 25.2048, 55.2708, 4],
  ['Cairo', 30.04, 31.24, 2],
  ['Los Angeles', 34.05, -118.24, -8],
  ['Tehran', 35.69, 51.39, 3.5],
  ['New York', 40.71, -74.01, -5],
  ['Istanbul', 41.01, 28.98, 3],
  ['Paris', 48.86, 2.35, 1],
  ['London', 51.51, -0.13, 0],
  ['Moscow', 55.76, 37.62, 3],
  ['Stockholm', 59.33, 18.07, 1],
  ['Anchorage', 61.22, -149.9, -9],
  ['Oulu', 65.01, 25.47, 2],
];

// nuvar's method name and the package's
const methods = [
  ['mwl', 'MuslimWorldLeague'],
  ['egypt', 'Egyptian'],
  ['karachi', 'Karachi'],
  ['umm-al-qura', 'UmmAlQura'],
  ['dubai', 'Dubai'],
  ['moonsighting', 'MoonsightingCommittee'],
  ['isna', 'NorthAmerica'],
  ['kuwait', 'Kuwait'],
  ['qatar', 'Qatar'],
  ['singapore', 'Singapore'],
  ['tehran', 'Tehran'],
  ['diyanet', 'Turkey'],
];

const ramadanFormat = new Intl.DateTimeFormat('en-u-ca-islamic-umalqura', { month: 'numeric', timeZone: 'UTC' });
function inRamadan(date) {
  return ramadanFormat.format(date) === '9';
}

// The package's parameters, brought to the published convention of each method.
function published(name, date) {
  const params = adhan.CalculationMethod[name]();
  // The package adds one minute to Zuhr for these methods; their authorities publish Zuhr at
  // the transit.
  if (['MuslimWorldLeague', 'Egyptian', 'Karachi', 'NorthAmerica', 'Singapore'].includes(name))
    params.methodAdjustments.dhuhr = 0;
  // The package rounds Singapore's times up; the convention here is the nearest minute.
  params.rounding = adhan.Rounding.Nearest;
  // Umm al-Qura publishes Isha 120 minutes after Maghrib in Ramadan (the package leaves it to
  // the user).
  if (name === 'UmmAlQura' && inRamadan(date)) params.ishaInterval = 120;
  return params;
}

function hhmm(instant, offset) {
  if (!instant || isNaN(instant.getTime())) return '';
  const local = new Date(instant.getTime() + offset * 3600 * 1000);
  return String(local.getUTCHours()).padStart(2, '0') + ':' + String(local.getUTCMinutes()).padStart(2, '0');
}

function nearestMinute(instant) {
  return new Date(Math.round(instant.getTime() / 60000) * 60000);
}

// The Moonsighting Committee's sevenths of the night apply from 55 degrees of latitude in either
// hemisphere; the package applies them in the north only. South of -55 the sevenths are worked
// out here from the package's sunrise, sunset and seasonal bounds.
function moonsightingSouth(coordinates, date) {
  const exact = adhan.CalculationMethod.MoonsightingCommittee();
  exact.rounding = adhan.Rounding.None;
  exact.fajrAngle = 89; // never reached: the package falls back to its seasonal bound alone
  exact.ishaAngle = 89;
  const today = new adhan.PrayerTimes(coordinates, date, exact);
  const tomorrow = new adhan.PrayerTimes(coordinates, new Date(date.getTime() + 86400000), exact);
  const night = tomorrow.sunrise.getTime() - today.sunset.getTime();
  const fajr = Math.max(today.sunrise.getTime() - night / 7, today.fajr.getTime());
  const isha = Math.min(today.sunset.getTime() + night / 7, today.isha.getTime());
  return { fajr: nearestMinute(new Date(fajr)), isha: nearestMinute(new Date(isha)) };
}

// Asr is when a shadow is its noon length plus once (Shafi) or twice (Hanafi) the object's
// height; the noon shadow is the one of the Sun's declination at the transit. The package takes
// the declination of 0 h UT instead, up to a day away from the place's noon, which moves Asr by
// minutes at high latitudes and far from Greenwich. Here the package's own solar model gives the
// declination at the transit.
function publishedAsr(coordinates, date, shadow, params) {
  const sun = new SolarTime(date, coordinates);
  const y = date.getUTCFullYear(), m = date.getUTCMonth() + 1, d = date.getUTCDate();
  const declination = new SolarCoordinates(Astronomical.julianDay(y, m, d, sun.transit)).declination;
  const base = Math.tan(Math.abs(coordinates.latitude - declination) * Math.PI / 180);
  const altitude = Math.atan(1 / (shadow + base)) * 180 / Math.PI;
  const hours = sun.hourAngle(altitude, true);
  if (isNaN(hours)) return null;
  const minutes = (params.methodAdjustments.asr || 0) + (params.adjustments.asr || 0);
  return nearestMinute(new Date(Date.UTC(y, m - 1, d) + hours * 3600000 + minutes * 60000));
}

const days = [];
for (let day = new Date(Date.UTC(2026, 0, 1)); day.getUTCFullYear() === 2026; day = new Date(day.getTime() + 5 * 86400000))
  days.push(day);
for (const [m, d] of [[3, 20], [6, 21], [9, 23], [12, 21]]) days.push(new Date(Date.UTC(2026, m - 1, d)));
days.sort((a, b) => a - b);

const rows = ['city,latitude,longitude,offset,date,method,fajr,sunrise,zuhr,asr_shafi,asr_hanafi,maghrib,isha'];
for (const [city, latitude, longitude, offset] of cities) {
  const coordinates = new adhan.Coordinates(latitude, longitude);
  let last = '';
  for (const date of days) {
    const iso = date.toISOString().slice(0, 10);
    if (iso === last) continue;
    last = iso;
    for (const [ours, theirs] of methods) {
      const params = published(theirs, date);
      const times = new adhan.PrayerTimes(coordinates, date, params);
      const asrShafi = publishedAsr(coordinates, date, 1, params);
      const asrHanafi = publishedAsr(coordinates, date, 2, params);
      let { fajr, isha } = times;
      if (theirs === 'MoonsightingCommittee' && latitude <= -55) ({ fajr, isha } = moonsightingSouth(coordinates, date));
      rows.push([city, latitude, longitude, offset, iso, ours,
        hhmm(fajr, offset), hhmm(times.sunrise, offset), hhmm(times.dhuhr, offset), hhmm(asrShafi, offset),
        hhmm(asrHanafi, offset), hhmm(times.maghrib, offset), hhmm(isha, offset)].join(','));
    }
  }
}
process.stdout.write(rows.join('\n') + '\n');
