// Writes a PNG that is small on the wire and huge once decoded: transparent RGBA, of any size and depth.
// Usage: node huge-picture.js FILE WIDTH HEIGHT BITS
const fs = require("fs");
const zlib = require("zlib");

const [file, width, height, bits] = process.argv.slice(2).map((value, at) => (at ? Number(value) : value));

const crcTable = Array.from({length: 256}, (_, byte) => {
    let crc = byte;
    for (let bit = 0; bit < 8; ++bit)
        crc = crc & 1 ? 0xedb88320 ^ (crc >>> 1) : crc >>> 1;
    return crc >>> 0;
});

function chunk(type, data) {
    const head = Buffer.alloc(8);
    head.writeUInt32BE(data.length, 0);
    head.write(type, 4, "latin1");
    let crc = 0xffffffff;
    for (const byte of Buffer.concat([head.subarray(4), data]))
        crc = crcTable[(crc ^ byte) & 0xff] ^ (crc >>> 8);
    const tail = Buffer.alloc(4);
    tail.writeUInt32BE((crc ^ 0xffffffff) >>> 0, 0);
    return Buffer.concat([head, data, tail]);
}

const header = Buffer.alloc(13);
header.writeUInt32BE(width, 0);
header.writeUInt32BE(height, 4);
header[8] = bits;
header[9] = 6; // RGBA
// Every row is filter 0 and zeros, which deflate packs a thousandfold.
const rows = Buffer.alloc((1 + (width * 4 * bits) / 8) * height);
fs.writeFileSync(file, Buffer.concat([
    Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]),
    chunk("IHDR", header),
    chunk("IDAT", zlib.deflateSync(rows, {level: 9})),
    chunk("IEND", Buffer.alloc(0)),
]));
