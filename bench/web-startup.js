// SPDX-License-Identifier: MIT
// The page in headless chromium on this machine, beside a bare Qt window's page built the same
// way (scripts/web --bare):
//   - the bytes a first visit downloads: every file the page and its offline worker ask for,
//     as stored, with gzip and with brotli;
//   - the time from the navigation to the selection window drawn (to the bare window drawn),
//     medians over the rounds with quartiles, and the delay behind the bare page.
// The selection window is drawn in the first frame after the page title names it; the bare
// window in the first frame whose middle pixel is painted (both pages keep their drawing
// buffer, so a frame can be read back).
//   node bench/web-startup.js <program folder> <bare folder> [rounds]
'use strict';

const fs = require('fs');
const path = require('path');
const { pathToFileURL } = require('url');
const zlib = require('zlib');

// The page server and the browser, as the browser tests have them (with playwright-core).
const shared = import(pathToFileURL(path.resolve(__dirname, '../tests/web/browser.mjs')).href);

// Keeps every WebGL drawing buffer after it is shown and records, once per frame, whether
// the middle pixel is painted and what the page title is.
function watchFrames() {
    const getContext = HTMLCanvasElement.prototype.getContext;
    HTMLCanvasElement.prototype.getContext = function (type, attributes) {
        if (String(type).startsWith('webgl')) {
            attributes = Object.assign({}, attributes, { preserveDrawingBuffer: true });
            const context = getContext.call(this, type, attributes);
            if (context)
                window.zolBenchContext = context;
            return context;
        }
        return getContext.call(this, type, attributes);
    };
    window.zolBenchFrames = [];
    const pixel = new Uint8Array(4);
    const frame = (now) => {
        const gl = window.zolBenchContext;
        let painted = false;
        if (gl && gl.drawingBufferWidth > 0) {
            gl.readPixels(gl.drawingBufferWidth >> 1, gl.drawingBufferHeight >> 1, 1, 1,
                          gl.RGBA, gl.UNSIGNED_BYTE, pixel);
            painted = pixel[3] > 0 && pixel[0] + pixel[1] + pixel[2] > 0;
        }
        window.zolBenchFrames.push([now, painted, document.title]);
        requestAnimationFrame(frame);
    };
    requestAnimationFrame(frame);
}

async function timeOne(browser, address, drawn, title) {
    const context = await browser.newContext({ viewport: { width: 1280, height: 1024 } });
    const page = await context.newPage();
    await page.addInitScript(watchFrames);
    await page.goto(address);
    await page.waitForFunction(drawn, title, { timeout: 30000, polling: 50 });
    const frames = await page.evaluate(() => window.zolBenchFrames);
    const marks = await page.evaluate(() => Object.fromEntries(
        performance.getEntriesByType('mark').map((mark) => [mark.name, mark.startTime])));
    await context.close();
    frames.marks = marks;
    return frames;
}

function selectionDrawn(title) {
    const frames = window.zolBenchFrames;
    const named = frames.findIndex((f) => f[2] === title);
    return named >= 0 && named + 1 < frames.length;
}
function bareDrawn() {
    return window.zolBenchFrames.some((f) => f[1]);
}

function median(values) {
    const sorted = [...values].sort((a, b) => a - b);
    const at = (q) => sorted[Math.min(sorted.length - 1, Math.floor(q * sorted.length))];
    return { median: at(0.5), low: at(0.25), high: at(0.75) };
}

// The files a first visit asks for (the page's own requests and its worker's), each counted
// once, in the three forms a server can send.
async function firstVisitBytes(browser, address, folder, title) {
    const context = await browser.newContext({ viewport: { width: 1280, height: 1024 } });
    const asked = new Set();
    context.on('request', (request) => {
        const url = new URL(request.url());
        if (url.origin + '/' === address)
            asked.add(url.pathname === '/' ? '/index.html' : url.pathname);
    });
    const page = await context.newPage();
    await page.goto(address);
    await page.waitForFunction((expected) => document.title === expected, title,
                               { timeout: 30000 });
    // The offline worker fetches the page's files once the program runs.
    await page.evaluate(() => navigator.serviceWorker && navigator.serviceWorker.ready);
    await page.waitForTimeout(500);
    await context.close();
    const totals = { raw: 0, gzip: 0, brotli: 0 };
    const rows = [];
    for (const name of [...asked].sort()) {
        const file = path.join(folder, name);
        if (!fs.existsSync(file))
            continue;
        const data = fs.readFileSync(file);
        const sizes = {
            raw: data.length,
            gzip: fs.existsSync(file + '.gz') ? fs.statSync(file + '.gz').size
                                              : zlib.gzipSync(data, { level: 9 }).length,
            brotli: fs.existsSync(file + '.br') ? fs.statSync(file + '.br').size
                                                : zlib.brotliCompressSync(data).length,
        };
        rows.push([name, sizes]);
        for (const key of Object.keys(totals))
            totals[key] += sizes[key];
    }
    return { rows, totals };
}

async function main() {
    const [programFolder, bareFolder, roundsArgument] = process.argv.slice(2);
    if (!programFolder || !bareFolder) {
        console.error('usage: node bench/web-startup.js <program folder> <bare folder> [rounds]');
        process.exit(2);
    }
    const rounds = Number(roundsArgument || 21);
    const { launchChromium, serve, SELECTION_TITLE } = await shared;
    const program = await serve(path.resolve(programFolder));
    const bare = await serve(path.resolve(bareFolder));
    const browser = await launchChromium(['--enable-unsafe-swiftshader']);
    try {
        const kB = (n) => (n / 1024).toFixed(0).padStart(6) + ' kB';
        const bytes = await firstVisitBytes(browser, program.url, programFolder, SELECTION_TITLE);
        console.log('first visit (every file the page and its offline worker ask for):');
        for (const [name, sizes] of bytes.rows)
            console.log(`  ${name.padEnd(24)} ${kB(sizes.raw)} ${kB(sizes.gzip)} gzip ` +
                        `${kB(sizes.brotli)} brotli`);
        const t = bytes.totals;
        console.log(`  ${'total'.padEnd(24)} ${kB(t.raw)} ${kB(t.gzip)} gzip ${kB(t.brotli)} ` +
                    `brotli (${(t.brotli / 1048576).toFixed(2)} MB)`);

        const programTimes = [];
        const bareTimes = [];
        const delays = [];
        const phases = { program: {}, bare: {} };
        const note = (which, marks) => {
            for (const [name, time] of Object.entries(marks))
                (phases[which][name] = phases[which][name] || []).push(time);
        };
        for (let round = 0; round < rounds; ++round) {
            const frames = await timeOne(browser, program.url, selectionDrawn, SELECTION_TITLE);
            const named = frames.findIndex((f) => f[2] === SELECTION_TITLE);
            const bareFrames = await timeOne(browser, bare.url, bareDrawn);
            const programTime = frames[named + 1][0];
            const bareTime = bareFrames.find((f) => f[1])[0];
            note('program', frames.marks);
            note('bare', bareFrames.marks);
            programTimes.push(programTime);
            bareTimes.push(bareTime);
            delays.push(programTime - bareTime);
        }
        const p = median(programTimes);
        const b = median(bareTimes);
        const d = median(delays);
        console.log(`start-up, medians of ${rounds} navigations by turns (localhost):`);
        console.log(`  selection window drawn      ${p.median.toFixed(0).padStart(5)} ms ` +
                    `(quartiles ${p.low.toFixed(0)} to ${p.high.toFixed(0)})`);
        console.log(`  bare window drawn           ${b.median.toFixed(0).padStart(5)} ms ` +
                    `(quartiles ${b.low.toFixed(0)} to ${b.high.toFixed(0)})`);
        console.log(`  behind the bare page        ${d.median.toFixed(0).padStart(5)} ms ` +
                    `(quartiles ${d.low.toFixed(0)} to ${d.high.toFixed(0)})`);
        // The page's own marks: WebAssembly compiled, zol.js loaded as well, main() started.
        for (const name of ['zol-compiled', 'zol-loaded', 'zol-main']) {
            const mp = median(phases.program[name] || [NaN]).median;
            const mb = median(phases.bare[name] || [NaN]).median;
            console.log(`  ${(name + ' (program, bare)').padEnd(28)}${mp.toFixed(0).padStart(5)} ms, ` +
                        `${mb.toFixed(0)} ms`);
        }
    } finally {
        await browser.close();
        program.stop();
        bare.stop();
    }
}

main().catch((error) => {
    console.error('web-startup:', error.message || error);
    process.exit(1);
});
