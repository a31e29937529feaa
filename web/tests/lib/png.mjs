// Reads the PNG screenshots Chromium writes (8-bit RGB or RGBA, not interlaced) into pixels.
import zlib from "node:zlib";

export function decodePng(buffer) {
  let offset = 8;
  let width = 0, height = 0, channels = 0;
  const data = [];
  while (offset < buffer.length) {
    const length = buffer.readUInt32BE(offset);
    const kind = buffer.toString("latin1", offset + 4, offset + 8);
    const body = buffer.subarray(offset + 8, offset + 8 + length);
    if (kind === "IHDR") {
      width = body.readUInt32BE(0);
      height = body.readUInt32BE(4);
      if (body[8] !== 8 || body[12] !== 0) throw new Error("only 8-bit, non-interlaced PNG files");
      channels = { 2: 3, 6: 4 }[body[9]];
      if (!channels) throw new Error("only RGB and RGBA PNG files");
    } else if (kind === "IDAT") {
      data.push(body);
    }
    offset += 12 + length;
  }
  const raw = zlib.inflateSync(Buffer.concat(data));
  const stride = width * channels;
  const rgb = Buffer.alloc(width * height * 3);
  const previous = Buffer.alloc(stride);
  const row = Buffer.alloc(stride);
  for (let y = 0; y < height; y++) {
    const filter = raw[y * (stride + 1)];
    const line = raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1));
    for (let i = 0; i < stride; i++) {
      const left = i >= channels ? row[i - channels] : 0;
      const up = previous[i];
      const corner = i >= channels ? previous[i - channels] : 0;
      let value = line[i];
      if (filter === 1) value += left;
      else if (filter === 2) value += up;
      else if (filter === 3) value += (left + up) >> 1;
      else if (filter === 4) {
        const p = left + up - corner;
        const pa = Math.abs(p - left), pb = Math.abs(p - up), pc = Math.abs(p - corner);
        value += pa <= pb && pa <= pc ? left : pb <= pc ? up : corner;
      }
      row[i] = value & 0xff;
    }
    for (let x = 0; x < width; x++) row.copy(rgb, (y * width + x) * 3, x * channels, x * channels + 3);
    row.copy(previous);
  }
  return { width, height, rgb };
}

export function hex(text) {
  const n = parseInt(text.slice(1), 16);
  return [(n >> 16) & 0xff, (n >> 8) & 0xff, n & 0xff];
}

// How many pixels of the box (device pixels, x0 <= x < x1) are within `tolerance` of the
// colour in every channel.
export function countOf(picture, box, colour, tolerance = 3) {
  let count = 0;
  for (let y = Math.max(0, box.y0); y < Math.min(picture.height, box.y1); y++) {
    for (let x = Math.max(0, box.x0); x < Math.min(picture.width, box.x1); x++) {
      const i = (y * picture.width + x) * 3;
      if (Math.abs(picture.rgb[i] - colour[0]) <= tolerance && Math.abs(picture.rgb[i + 1] - colour[1]) <= tolerance &&
          Math.abs(picture.rgb[i + 2] - colour[2]) <= tolerance) count++;
    }
  }
  return count;
}
