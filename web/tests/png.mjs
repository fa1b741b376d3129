// Reading PNG pictures back as pixels (8-bit palette, RGB or RGBA), whatever compression and filters wrote them.
import {inflateSync} from 'node:zlib';

function paeth(a, b, c) {
  const p = a + b - c;
  const pa = Math.abs(p - a), pb = Math.abs(p - b), pc = Math.abs(p - c);
  return pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
}

// {width, height, rgb: Uint8Array of width*height*3, palette: a palette picture's colours}; the
// alpha of RGBA pictures is dropped.
export function decodePng(bytes) {
  const buf = Buffer.from(bytes);
  if (buf.readUInt32BE(0) !== 0x89504e47) throw new Error('not a PNG');
  let at = 8, width = 0, height = 0, type = 0, depth = 0, plte = null;
  const idat = [];
  while (at < buf.length) {
    const n = buf.readUInt32BE(at);
    const kind = buf.toString('latin1', at + 4, at + 8);
    const body = buf.subarray(at + 8, at + 8 + n);
    if (kind === 'IHDR') {
      width = body.readUInt32BE(0);
      height = body.readUInt32BE(4);
      depth = body[8];
      type = body[9];
    } else if (kind === 'PLTE') {
      plte = body;
    } else if (kind === 'IDAT') {
      idat.push(body);
    }
    at += 12 + n;
  }
  const bpp = {2: 3, 3: 1, 6: 4}[type];
  if (depth !== 8 || !bpp) throw new Error(`PNG of type ${type}, depth ${depth}`);
  const raw = inflateSync(Buffer.concat(idat));
  const stride = width * bpp;
  const px = new Uint8Array(stride * height);
  for (let y = 0; y < height; y++) {
    const filter = raw[y * (stride + 1)];
    const line = raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1));
    for (let x = 0; x < stride; x++) {
      const a = x >= bpp ? px[y * stride + x - bpp] : 0;
      const b = y > 0 ? px[(y - 1) * stride + x] : 0;
      const c = x >= bpp && y > 0 ? px[(y - 1) * stride + x - bpp] : 0;
      const pred = [0, a, b, (a + b) >> 1, paeth(a, b, c)][filter];
      px[y * stride + x] = (line[x] + pred) & 255;
    }
  }
  if (type === 2) return {width, height, rgb: px};
  const rgb = new Uint8Array(width * height * 3);
  for (let i = 0; i < width * height; i++)
    for (let k = 0; k < 3; k++) rgb[3 * i + k] = type === 3 ? plte[3 * px[i] + k] : px[4 * i + k];
  return {width, height, rgb, palette: plte};
}
