// node print_pdf.js <chromium|firefox> <pdf|silent> <paper> <browser> <page.htm> <out.pdf> <temp dir> [scale]
// Prints a page to PDF through puppeteer-core, on A4, Letter, A5, HalfLetter or Legal:
//   pdf     page.pdf() on the paper given, no header or footer, at the scale given (1 when
//           not), the page's own @page size preferred by Chromium;
//   silent  (Firefox) window.print() with the browser's own print settings, printing
//           silently to the PDF printer on the paper given.
// The browser's profile and HOME live in the temp dir, so nothing of the user's is read.
'use strict';

const fs = require('fs');
const path = require('path');
const puppeteer = require('puppeteer-core');

const kPaperIds = { A4: 'iso_a4', Letter: 'na_letter', A5: 'iso_a5', HalfLetter: 'na_invoice',
                    Legal: 'na_legal' };
// In millimetres: Firefox's unit 1, and puppeteer's "mm".
const kPaperSizes = { A4: [210, 297], Letter: [215.9, 279.4], A5: [148, 210],
                      HalfLetter: [139.7, 215.9], Legal: [215.9, 355.6] };

function usage() {
    console.error('usage: node print_pdf.js <chromium|firefox> <pdf|silent> <paper> ' +
                  '<browser> <page.htm> <out.pdf> <temp dir> [scale]');
    process.exit(2);
}

const [kind, mode, paper, executable, page, out, temp, scaleText] = process.argv.slice(2);
const scale = scaleText === undefined ? 1 : Number(scaleText);
if (!temp || !['chromium', 'firefox'].includes(kind) || !['pdf', 'silent'].includes(mode) ||
    !kPaperIds[paper] || (mode === 'silent' && kind !== 'firefox') || !(scale > 0) ||
    (mode === 'silent' && scale !== 1))
    usage();

function launchOptions() {
    const home = path.join(temp, 'home');
    const profile = path.join(temp, 'profile');
    fs.mkdirSync(home, { recursive: true });
    fs.mkdirSync(profile, { recursive: true });
    const env = { ...process.env, HOME: home, XDG_CONFIG_HOME: path.join(home, '.config'),
                  XDG_CACHE_HOME: path.join(home, '.cache') };
    const options = { executablePath: executable, headless: true, userDataDir: profile, env,
                      protocolTimeout: 60000, timeout: 60000 };
    if (kind === 'chromium') {
        options.args = ['--disable-gpu', '--no-first-run', '--disable-background-networking',
                        '--disable-component-update', '--disable-sync'];
        // Chromium will not start as root with its sandbox; the project's users are not root.
        if (process.getuid?.() === 0) options.args.push('--no-sandbox');
        return options;
    }
    options.browser = 'firefox';
    env.MOZ_HEADLESS = '1';
    if (mode === 'silent') {
        const [width, height] = kPaperSizes[paper];
        const printer = 'print.printer_Mozilla_Save_to_PDF.';
        // Only the printer, its file and its paper are chosen: margins, headers, footers
        // and scaling stay Firefox's defaults.
        options.extraPrefsFirefox = {
            'print.always_print_silent': true,
            'print.show_print_progress': false,
            'print_printer': 'Mozilla Save to PDF',
            [printer + 'print_to_file']: true,
            [printer + 'print_to_filename']: out,
            [printer + 'print_paper_id']: kPaperIds[paper],
            [printer + 'print_paper_size_unit']: 1,
            [printer + 'print_paper_width']: String(width),
            [printer + 'print_paper_height']: String(height),
        };
    }
    return options;
}

// A silent print writes the file in the background; it is done when it ends a PDF and
// has stopped growing.
async function waitForPdf(file) {
    let lastSize = -1;
    for (let waited = 0; waited < 60000; waited += 250) {
        await new Promise((resolve) => setTimeout(resolve, 250));
        let size = -1;
        try {
            size = fs.statSync(file).size;
        } catch {
            continue;
        }
        if (size > 0 && size === lastSize) {
            const tail = fs.readFileSync(file).subarray(-32).toString('latin1');
            if (tail.includes('%%EOF')) return;
        }
        lastSize = size;
    }
    throw new Error(`no finished PDF at ${file} after 60 s`);
}

async function main() {
    fs.rmSync(out, { force: true });
    const browser = await puppeteer.launch(launchOptions());
    try {
        const tab = await browser.newPage();
        await tab.goto('file://' + path.resolve(page), { waitUntil: 'load' });
        if (mode === 'pdf') {
            const [width, height] = kPaperSizes[paper];
            await tab.pdf({ path: out, width: `${width}mm`, height: `${height}mm`, scale,
                            preferCSSPageSize: true, displayHeaderFooter: false });
        } else {
            // window.print() may not return until the print is done; the file tells.
            tab.evaluate(() => window.print()).catch(() => {});
            await waitForPdf(out);
        }
    } finally {
        await browser.close();
    }
}

main().catch((error) => {
    console.error(`print_pdf: ${kind} ${mode} ${paper}: ${error.stack || error}`);
    process.exit(1);
});
