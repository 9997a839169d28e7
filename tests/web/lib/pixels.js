// Pixel measures of screenshots, worked out in the page itself (the browser decodes the PNGs),
// so that the tests need no image library.
'use strict';

// Decodes PNGs (base64) in the page and runs `fn(imageDatas, ...args)` there.
async function withImages(tab, pngs, fn, ...args) {
  return tab.evaluate(async (list, source, rest) => {
    const decode = async (b64) => {
      // Made here rather than fetched from a data: address, which a page's
      // Content-Security-Policy may refuse.
      const bytes = Uint8Array.from(atob(b64), (c) => c.charCodeAt(0));
      const bitmap = await createImageBitmap(new Blob([bytes], { type: 'image/png' }));
      const c = new OffscreenCanvas(bitmap.width, bitmap.height);
      const g = c.getContext('2d');
      g.drawImage(bitmap, 0, 0);
      return g.getImageData(0, 0, bitmap.width, bitmap.height);
    };
    const images = [];
    for (const b64 of list) images.push(await decode(b64));
    return (0, eval)('(' + source + ')')(images, ...rest);
  }, pngs, fn.toString(), args);
}

// The share of pixels within `tolerance` of an RGB colour.
function colourShare(tab, png, rgb, tolerance = 6) {
  return withImages(tab, [png], ([img], c, tol) => {
    let n = 0;
    for (let i = 0; i < img.data.length; i += 4) {
      if (Math.abs(img.data[i] - c[0]) <= tol && Math.abs(img.data[i + 1] - c[1]) <= tol &&
          Math.abs(img.data[i + 2] - c[2]) <= tol) n++;
    }
    return n / (img.width * img.height);
  }, rgb, tolerance);
}

// How many distinct colours (quantised to 4 bits a channel) a picture has, and the share of
// its most common one.
function colourSpread(tab, png) {
  return withImages(tab, [png], ([img]) => {
    const counts = new Map();
    for (let i = 0; i < img.data.length; i += 4) {
      const key = (img.data[i] >> 4) << 8 | (img.data[i + 1] >> 4) << 4 | img.data[i + 2] >> 4;
      counts.set(key, (counts.get(key) || 0) + 1);
    }
    return { colours: counts.size, top: Math.max(...counts.values()) / (img.width * img.height) };
  });
}

// The mean absolute difference per channel (0-255) of two pictures, the second scaled to the
// first's size, and the share of pixels that differ by more than 48 in any channel; over the
// whole picture, or over `box` ({ x, y, w, h } as shares of the picture's width and height).
function difference(tab, pngA, pngB, box = { x: 0, y: 0, w: 1, h: 1 }) {
  return withImages(tab, [pngA, pngB], ([a, b], area) => {
    let target = b;
    if (a.width !== b.width || a.height !== b.height) {
      const c = new OffscreenCanvas(a.width, a.height);
      const g = c.getContext('2d');
      const src = new OffscreenCanvas(b.width, b.height);
      src.getContext('2d').putImageData(b, 0, 0);
      g.drawImage(src, 0, 0, a.width, a.height);
      target = g.getImageData(0, 0, a.width, a.height);
    }
    const x0 = Math.round(area.x * a.width);
    const y0 = Math.round(area.y * a.height);
    const x1 = Math.min(a.width, Math.round((area.x + area.w) * a.width));
    const y1 = Math.min(a.height, Math.round((area.y + area.h) * a.height));
    let sum = 0;
    let far = 0;
    for (let y = y0; y < y1; y++) {
      for (let x = x0; x < x1; x++) {
        const i = (y * a.width + x) * 4;
        let worst = 0;
        for (let k = 0; k < 3; k++) {
          const d = Math.abs(a.data[i + k] - target.data[i + k]);
          sum += d;
          worst = Math.max(worst, d);
        }
        if (worst > 48) far++;
      }
    }
    const pixels = (x1 - x0) * (y1 - y0);
    return { mean: sum / (pixels * 3), farShare: far / pixels };
  }, box);
}

module.exports = { colourShare, colourSpread, difference };
