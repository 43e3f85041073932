// Writes the reference table of method_times.csv to standard output: for each city and each
// sampled day of 2026 (every fifth day and the equinoxes and solstices), every named method with
// its default high-latitude rule, as the adhan package computes them, brought to the methods'
// published conventions where the package departs from them (see "published" and "minuteRules"
// below). Times are the local standard time of the city's fixed offset, HH:MM, rounded as each
// method publishes them (the nearest minute unless minuteRules says otherwise); an empty field is a
// time that does not exist on that day.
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
  ['jakim', 'Other'],
  ['kemenag', 'Other'],
  ['tehran', 'Tehran'],
  ['diyanet', 'Turkey'],
  ['uoif', 'Other'],
  ['russia', 'Other'],
  ['morocco', 'Other'],
  ['algeria', 'Other'],
  ['tunisia', 'Other'],
  ['jordan', 'Other'],
  ['gulf', 'Other'],
];

// The twilight angles (or Isha interval) of the methods the package does not name.
const angles = {
  jakim: [18, 18], kemenag: [20, 18], uoif: [12, 12], russia: [16, 15], morocco: [19, 17], algeria: [18, 17],
  tunisia: [18, 18], jordan: [18, 18], gulf: [19.5, 0, 90],
};

// The authorities that publish with precautionary minutes and round their times up (sunrise as
// given); Kemenag takes sunrise and Maghrib with the Sun 1 degree below the horizon. These times
// are taken from the package unrounded and brought to the minute here.
const minuteRules = {
  singapore: { minutes: { dhuhr: 1 }, sunrise: 'up' },
  jakim: { minutes: { dhuhr: 1 }, sunrise: 'down' },
  kemenag: { minutes: { fajr: 2, sunrise: -2, dhuhr: 3, asr: 2, maghrib: 2, isha: 2 }, sunrise: 'down', horizon: -1 },
};

const ramadanFormat = new Intl.DateTimeFormat('en-u-ca-islamic-umalqura', { month: 'numeric', timeZone: 'UTC' });
function inRamadan(date) {
  return ramadanFormat.format(date) === '9';
}

// The package's parameters, brought to the published convention of each method.
function published(ours, name, date) {
  const params = adhan.CalculationMethod[name]();
  if (angles[ours]) [params.fajrAngle, params.ishaAngle, params.ishaInterval = 0] = angles[ours];
  if (minuteRules[ours]) {
    params.methodAdjustments = { fajr: 0, sunrise: 0, dhuhr: 0, asr: 0, maghrib: 0, isha: 0 };
    params.rounding = adhan.Rounding.None;
    return params;
  }
  // The package adds one minute to Zuhr for these methods; their authorities publish Zuhr at
  // the transit.
  if (['MuslimWorldLeague', 'Egyptian', 'Karachi', 'NorthAmerica'].includes(name))
    params.methodAdjustments.dhuhr = 0;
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

// A time with a method's precautionary minutes, rounded the method's way.
function toMinute(instant, minutes, rounding) {
  if (!instant || isNaN(instant.getTime())) return null;
  const round = { up: Math.ceil, down: Math.floor }[rounding];
  return new Date(round(instant.getTime() / 60000 + (minutes || 0)) * 60000);
}

// JAKIM works each day from the Sun's place at the transit: every passage is the transit plus or
// minus the hour angle of that one declination. Beyond 48 degrees, where a high-latitude rule
// takes over from the angles, the table leaves JAKIM out.
function noonEphemeris(coordinates, date) {
  const sun = new SolarTime(date, coordinates);
  const y = date.getUTCFullYear(), m = date.getUTCMonth() + 1, d = date.getUTCDate();
  const declination = new SolarCoordinates(Astronomical.julianDay(y, m, d, sun.transit)).declination * Math.PI / 180;
  const latitude = coordinates.latitude * Math.PI / 180;
  const at = (hours) => new Date(date.getTime() + hours * 3600000);
  const passage = (altitude, after) => {
    const cosine = (Math.sin(altitude * Math.PI / 180) - Math.sin(latitude) * Math.sin(declination)) /
      (Math.cos(latitude) * Math.cos(declination));
    if (!(cosine >= -1 && cosine <= 1)) return null;
    const hours = Math.acos(cosine) * 180 / Math.PI / 15;
    return at(after ? sun.transit + hours : sun.transit - hours);
  };
  const shadow = (factor) => Math.atan(1 / (factor + Math.tan(Math.abs(coordinates.latitude * Math.PI / 180 - declination)))) * 180 / Math.PI;
  const [fajr, isha] = angles.jakim;
  return {
    fajr: passage(-fajr, false), sunrise: passage(-50 / 60, false), dhuhr: at(sun.transit),
    asrShafi: passage(shadow(1), true), asrHanafi: passage(shadow(2), true), maghrib: passage(-50 / 60, true),
    isha: passage(-isha, true),
  };
}

// Sunrise and sunset for a horizon of the method's own, from the package's solar model.
function horizonTimes(coordinates, date, altitude) {
  const sun = new SolarTime(date, coordinates);
  const at = (hours) => (isNaN(hours) ? null : new Date(date.getTime() + hours * 3600000));
  return { sunrise: at(sun.hourAngle(altitude, false)), sunset: at(sun.hourAngle(altitude, true)) };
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
  return new Date(Date.UTC(y, m - 1, d) + hours * 3600000 + minutes * 60000);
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
      if (ours === 'jakim' && Math.abs(latitude) > 48) continue;
      const params = published(ours, theirs, date);
      const times = new adhan.PrayerTimes(coordinates, date, params);
      let asrShafi = publishedAsr(coordinates, date, 1, params);
      let asrHanafi = publishedAsr(coordinates, date, 2, params);
      let { fajr, sunrise, dhuhr, maghrib, isha } = times;
      if (theirs === 'MoonsightingCommittee' && latitude <= -55) ({ fajr, isha } = moonsightingSouth(coordinates, date));
      const rule = minuteRules[ours];
      if (ours === 'jakim') ({ fajr, sunrise, dhuhr, asrShafi, asrHanafi, maghrib, isha } = noonEphemeris(coordinates, date));
      if (rule) {
        if (rule.horizon) ({ sunrise, sunset: maghrib } = horizonTimes(coordinates, date, rule.horizon));
        const m = rule.minutes;
        [fajr, sunrise, dhuhr] = [toMinute(fajr, m.fajr, 'up'), toMinute(sunrise, m.sunrise, rule.sunrise), toMinute(dhuhr, m.dhuhr, 'up')];
        [asrShafi, asrHanafi] = [toMinute(asrShafi, m.asr, 'up'), toMinute(asrHanafi, m.asr, 'up')];
        [maghrib, isha] = [toMinute(maghrib, m.maghrib, 'up'), toMinute(isha, m.isha, 'up')];
      } else {
        [asrShafi, asrHanafi] = [asrShafi && nearestMinute(asrShafi), asrHanafi && nearestMinute(asrHanafi)];
      }
      rows.push([city, latitude, longitude, offset, iso, ours,
        hhmm(fajr, offset), hhmm(sunrise, offset), hhmm(dhuhr, offset), hhmm(asrShafi, offset),
        hhmm(asrHanafi, offset), hhmm(maghrib, offset), hhmm(isha, offset)].join(','));
    }
  }
}
process.stdout.write(rows.join('\n') + '\n');
