// SPDX-License-Identifier: MIT
// What the browser tests and the start-up benchmark share: a page folder served on this machine
// by scripts/serve-web, and the system's chromium, headless, driven by the pinned playwright-core
// (no browser of its own is downloaded).
import { spawn } from 'node:child_process';
import { existsSync } from 'node:fs';
import { createRequire } from 'node:module';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const here = path.dirname(fileURLToPath(import.meta.url));
const { chromium } = createRequire(import.meta.url)('playwright-core');

// The page title once the program has started: the selection window's spoken title.
export const SELECTION_TITLE = 'ZOL, Ejercicios gramaticales, U. 5-11: pronombres';

// Serves the folder on a free port; resolves to its address and a stop() that ends the server.
export function serve(folder) {
    return new Promise((resolve, reject) => {
        // A group of its own, ended whole: python3 may be a launcher that starts the server.
        const server = spawn('python3', [path.join(here, '..', '..', 'scripts', 'serve-web'), folder, '0'],
                             { stdio: ['ignore', 'pipe', 'inherit'], detached: true });
        const stop = () => {
            try {
                process.kill(-server.pid, 'SIGTERM');
            } catch {
                // already gone
            }
        };
        process.on('exit', stop);
        server.on('error', reject);
        server.on('exit', (code) => reject(new Error(`the web server ended (${code})`)));
        let output = '';
        server.stdout.on('data', (chunk) => {
            output += chunk;
            const address = output.match(/https?:\/\/[^\s]+\//);
            if (address)
                resolve({ url: address[0], stop });
        });
    });
}

function findChromium() {
    if (process.env.ZOL_CHROMIUM)
        return process.env.ZOL_CHROMIUM;
    for (const folder of (process.env.PATH ?? '').split(':')) {
        for (const name of ['chromium', 'chromium-browser']) {
            const candidate = path.join(folder, name);
            if (existsSync(candidate))
                return candidate;
        }
    }
    throw new Error('no chromium on PATH (install Debian\'s chromium, or set ZOL_CHROMIUM)');
}

// The system's chromium (ZOL_CHROMIUM names another), headless, quiet on the network.
export function launchChromium(extraArgs = []) {
    return chromium.launch({
        executablePath: findChromium(),
        headless: true,
        args: ['--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
               '--disable-component-update', '--disable-sync', ...extraArgs],
    });
}
