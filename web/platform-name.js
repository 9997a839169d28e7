// The platform name the app is told, worked out from the browser. The app knows "iPhone OS",
// "Android", "Win" and "Mac OS X"; anything else gets the name a Linux desktop reports, which
// the app treats like any platform without store links or sharing.
(function (root) {
  'use strict';

  const kOther = 'Linux';

  // userAgent: navigator.userAgent; maxTouchPoints: navigator.maxTouchPoints (iPads since
  // iPadOS 13 say "Macintosh" and are told apart from Macs by their touch screen).
  function platformFromAgent(userAgent, maxTouchPoints) {
    const ua = String(userAgent || '');
    if (/\b(iPhone|iPad|iPod)\b/.test(ua)) return 'iPhone OS';
    if (/\bMacintosh\b/.test(ua) && Number(maxTouchPoints) > 1) return 'iPhone OS';
    if (/\bAndroid\b/.test(ua)) return 'Android';
    if (/\bWindows\b/.test(ua)) return 'Win';
    if (/\b(Macintosh|Mac OS X)\b/.test(ua)) return 'Mac OS X';
    return kOther;
  }

  // `?platform=NAME` in the address wins, so that the sharing buttons can be tried anywhere.
  // An empty value does not count.
  function platformName(search, userAgent, maxTouchPoints) {
    const asked = new URLSearchParams(search || '').get('platform');
    if (asked) return asked;
    return platformFromAgent(userAgent, maxTouchPoints);
  }

  const api = { platformFromAgent, platformName };
  if (typeof module === 'object' && module.exports) module.exports = api;
  else root.lumavocPlatform = api;
})(typeof self !== 'undefined' ? self : this);
