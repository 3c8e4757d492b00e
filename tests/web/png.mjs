// SPDX-License-Identifier: MIT
// Reads the PNG screenshots the browser takes (8 bits per channel, RGB or RGBA, not
// interlaced) into plain pixels, so that a test can ask for the colour at a point.
import { inflateSync } from 'node:zlib';

export function decodePng(buffer) {
    const signature = '89504e470d0a1a0a';
    if (buffer.subarray(0, 8).toString('hex') !== signature)
        throw new Error('not a PNG image');
    let width = 0, height = 0, channels = 0;
    const compressed = [];
    for (let at = 8; at < buffer.length;) {
        const length = buffer.readUInt32BE(at);
        const type = buffer.toString('latin1', at + 4, at + 8);
        const data = buffer.subarray(at + 8, at + 8 + length);
        if (type === 'IHDR') {
            width = data.readUInt32BE(0);
            height = data.readUInt32BE(4);
            const depth = data[8], colourType = data[9], interlace = data[12];
            channels = { 2: 3, 6: 4 }[colourType];
            if (depth !== 8 || !channels || interlace !== 0)
                throw new Error(`PNG kind not read here: depth ${depth}, colour type ${colourType}`);
        } else if (type === 'IDAT') {
            compressed.push(data);
        }
        at += 12 + length;
    }
    const raw = inflateSync(Buffer.concat(compressed));
    const stride = width * channels;
    const pixels = Buffer.alloc(height * stride);
    // Each row starts with its filter; the filters refer to the row above and the pixel left.
    for (let y = 0; y < height; ++y) {
        const filter = raw[y * (stride + 1)];
        const row = raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1));
        for (let x = 0; x < stride; ++x) {
            const left = x >= channels ? pixels[y * stride + x - channels] : 0;
            const up = y > 0 ? pixels[(y - 1) * stride + x] : 0;
            const upLeft = y > 0 && x >= channels ? pixels[(y - 1) * stride + x - channels] : 0;
            let value = row[x];
            if (filter === 1) value += left;
            else if (filter === 2) value += up;
            else if (filter === 3) value += (left + up) >> 1;
            else if (filter === 4) {
                const p = left + up - upLeft;
                const pa = Math.abs(p - left), pb = Math.abs(p - up), pc = Math.abs(p - upLeft);
                value += pa <= pb && pa <= pc ? left : pb <= pc ? up : upLeft;
            }
            pixels[y * stride + x] = value & 0xff;
        }
    }
    return {
        width,
        height,
        // [r, g, b] at a point
        at(x, y) {
            const i = (Math.round(y) * width + Math.round(x)) * channels;
            return [pixels[i], pixels[i + 1], pixels[i + 2]];
        },
        // The smallest rectangle holding every pixel of exactly that colour, or null.
        boundsOf([r, g, b]) {
            let left = width, top = height, right = -1, bottom = -1;
            for (let y = 0; y < height; ++y)
                for (let x = 0; x < width; ++x) {
                    const i = (y * width + x) * channels;
                    if (pixels[i] === r && pixels[i + 1] === g && pixels[i + 2] === b) {
                        if (x < left) left = x;
                        if (x > right) right = x;
                        if (y < top) top = y;
                        if (y > bottom) bottom = y;
                    }
                }
            return right < 0 ? null
                             : { left, top, width: right - left + 1, height: bottom - top + 1 };
        },
        // The first solid block of that colour at least minWidth pixels wide: the first row
        // with such a run gives its left and width, the rows below of that colour its height.
        blockOf([r, g, b], minWidth) {
            const is = (x, y) => {
                const i = (y * width + x) * channels;
                return pixels[i] === r && pixels[i + 1] === g && pixels[i + 2] === b;
            };
            for (let y = 0; y < height; ++y) {
                for (let x = 0; x < width;) {
                    if (!is(x, y)) {
                        ++x;
                        continue;
                    }
                    let end = x;
                    while (end < width && is(end, y))
                        ++end;
                    if (end - x >= minWidth) {
                        let bottom = y;
                        while (bottom + 1 < height && is(x, bottom + 1) && is(end - 1, bottom + 1))
                            ++bottom;
                        return { left: x, top: y, width: end - x, height: bottom - y + 1 };
                    }
                    x = end;
                }
            }
            return null;
        },
        // How many pixels of the rectangle have exactly that colour.
        countIn({ left, top, width: w, height: h }, [r, g, b]) {
            let count = 0;
            for (let y = top; y < top + h; ++y)
                for (let x = left; x < left + w; ++x) {
                    const i = (y * width + x) * channels;
                    if (pixels[i] === r && pixels[i + 1] === g && pixels[i + 2] === b)
                        ++count;
                }
            return count;
        },
    };
}
