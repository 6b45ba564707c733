// The calculator page. Each event becomes the model's call, as the dialog makes it, and after each
// the page shows what the model says: the four texts, their readouts and looks, and the status
// line. The model is the WebAssembly module; this script only moves texts between it and the
// page.

const form = document.getElementById('calculator');
// Nothing leaves the page, even before the model is there.
form.addEventListener('submit', (event) => event.preventDefault());

const fields = ['volts', 'amps', 'ohms', 'watts'].map((id) => ({
    input: document.getElementById(id),
    readout: document.getElementById(`${id}-readout`),
}));
const commands = ['calculate', 'clear'].map((id) => document.getElementById(id));
const status = document.getElementById('status');
const parts = document.getElementById('parts');

// The user's decimal mark: a comma where their first language writes one. A tag the browser
// cannot read is passed over: the number format throws on a list with one anywhere in it.
export function decimalMark(languages) {
    for (const language of languages) {
        try {
            const parts = new Intl.NumberFormat(language).formatToParts(1.5);
            return parts.find((part) => part.type === 'decimal')?.value === ',' ? ',' : '.';
        } catch {
            // not a language tag
        }
    }
    return '.';
}

// The module's C functions, with texts as strings. Every text crosses through the module's one
// buffer, code unit by code unit, so any UTF-16 goes through unchanged.
class Model {
    constructor(exports) {
        this.c = exports;
        this.room = exports.brevant_buffer_room();
    }

    // A fresh view each time: the module's memory may have grown and moved since the last call.
    units() {
        return new Uint16Array(this.c.memory.buffer, this.c.brevant_buffer() >>> 0, this.room);
    }

    put(text) {
        const units = this.units();
        const length = Math.min(text.length, this.room);
        for (let i = 0; i < length; ++i) {
            units[i] = text.charCodeAt(i);
        }
        return length;
    }

    take(length) {
        const units = this.units();
        let text = '';
        for (let i = 0; i < length; i += 4096) {
            text += String.fromCharCode(...units.subarray(i, Math.min(length, i + 4096)));
        }
        return text;
    }

    start(mark, languages) {
        this.c.brevant_start(mark.charCodeAt(0), this.put(languages.join(':')));
    }
    decimalMark() { return String.fromCharCode(this.c.brevant_decimal_mark()); }
    language() { return this.take(this.c.brevant_language()); }
    windowText(text) { return this.take(this.c.brevant_window_text(text)); }
    accessKey(text) {
        const key = this.c.brevant_access_key(text);
        return key === 0 ? '' : String.fromCharCode(key).toLowerCase();
    }
    pageText(text) { return this.take(this.c.brevant_page_text(text)); }
    keyName(key) { return this.take(this.c.brevant_key_name(key.charCodeAt(0))); }
    edit(field, text) { this.c.brevant_edit(field, this.put(text)); }
    focus(field) { this.c.brevant_focus(field); }
    leave(field) { this.c.brevant_leave(field); }
    focusCommand(command) { this.c.brevant_focus_command(command); }
    calculate() { this.c.brevant_calculate(); }
    clear() { this.c.brevant_clear(); }
    escape() { return this.c.brevant_escape() !== 0; }
    putBack() { return this.c.brevant_put_back() !== 0; }
    text(field) { return this.take(this.c.brevant_text(field)); }
    readout(field) { return this.take(this.c.brevant_readout(field)); }
    status() { return this.take(this.c.brevant_status()); }
    parts() { return this.take(this.c.brevant_parts()); }
    partsLineCount() { return this.c.brevant_parts_line_count(); }
    partsLine(line) { return this.take(this.c.brevant_parts_line(line)); }
    // The colours of the line's resistor, 0 (black) to 11 (silver) as the code orders them.
    partsBands(line) {
        const count = this.c.brevant_parts_bands(line);
        return Array.from(this.units().subarray(0, count));
    }
    isResult(field) { return this.c.brevant_is_result(field) !== 0; }
    isStale(field) { return this.c.brevant_is_stale(field) !== 0; }
}

// Compiled while it arrives where the server names its type, as any server that knows wasm does;
// read whole first where it does not.
async function loadModel() {
    const response = await fetch(new URL('brevant.wasm', import.meta.url));
    const whole = response.clone();
    let instance;
    try {
        ({ instance } = await WebAssembly.instantiateStreaming(response, {}));
    } catch {
        ({ instance } = await WebAssembly.instantiate(await whole.arrayBuffer(), {}));
    }
    instance.exports._initialize?.();
    return new Model(instance.exports);
}

const model = await loadModel();
const languages = navigator.languages?.length ? navigator.languages : [navigator.language];
model.start('.', languages);

const keys = [...document.querySelectorAll('.keys button')];
const accessKeys = ['', ''];  // each command's letter, as the model's language marks it

// The page is written in English, as the dialog's template is, and takes the window's words in
// the language the model speaks from the model, numbered as it numbers them. The labels name
// their fields and the buttons are named by their text, so what assistive software says of each
// follows. The page's own words come from the model too: its description, and the names of the
// keys and of their row.
function speak() {
    document.documentElement.lang = model.language();
    document.querySelector('meta[name=description]').content = model.pageText(0);
    document.querySelector('.keys').setAttribute('aria-label', model.pageText(1));
    for (const key of keys) {
        key.setAttribute('aria-label', model.keyName(key.dataset.text));
    }
    const places = [
        document.querySelector('.instruction'),
        ...fields.map(({ input }) => input.labels[0]),
        ...commands,
        ...document.querySelectorAll('.credit p'),
        document.getElementById('parts-label'),
    ];
    places.forEach((place, i) => {
        place.textContent = model.windowText(i);
    });
    commands.forEach((button, i) => {
        accessKeys[i] = model.accessKey(places.indexOf(button));
        if (accessKeys[i]) {
            button.setAttribute('aria-keyshortcuts', `Alt+${accessKeys[i].toUpperCase()}`);
        } else {
            button.removeAttribute('aria-keyshortcuts');
        }
    });
}
speak();

// Only texts that differ are written, so a field being typed in keeps its caret and selection.
function show() {
    fields.forEach(({ input, readout }, i) => {
        const text = model.text(i);
        if (input.value !== text) {
            input.value = text;
        }
        const exact = model.readout(i);
        readout.textContent = exact;
        input.title = exact;
        input.classList.toggle('result', model.isResult(i));
        input.classList.toggle('stale', model.isStale(i));
    });
    const text = model.status();
    if (status.textContent !== text) {
        status.textContent = text;
        placeStatus();
    }
    showParts();
}

// The colour code's colours, as the page's style names them.
const kBandColours = ['black', 'brown', 'red', 'orange', 'yellow', 'green', 'blue', 'violet',
    'grey', 'white', 'gold', 'silver'];
let shownParts = null;

// The panel of parts to buy, a paragraph a line, and beside each line that names a resistor its
// body with its bands, drawn by the style and hidden from screen readers, which read the colours'
// names in the text. Made again only when the model's panel changes.
function showParts() {
    const text = model.parts();
    if (text === shownParts) {
        return;
    }
    shownParts = text;
    const lines = [];
    for (let i = 0, count = model.partsLineCount(); i < count; ++i) {
        const line = document.createElement('p');
        line.className = 'part';
        const bands = model.partsBands(i);
        if (bands.length > 0) {
            const resistor = document.createElement('span');
            resistor.className = `resistor bands-${bands.length}`;
            resistor.setAttribute('aria-hidden', 'true');
            for (const band of bands) {
                const drawn = document.createElement('span');
                drawn.className = `band ${kBandColours[band]}`;
                resistor.append(drawn);
            }
            line.append(resistor);
        }
        const words = document.createElement('span');
        words.className = 'part-text';
        words.textContent = model.partsLine(i);
        line.append(words);
        lines.push(line);
    }
    parts.replaceChildren(...lines);
}

// On a phone, while a field is typed in and the keyboard leaves only a short part of the page in
// sight, the status line is kept at the foot of what is visible (the visual viewport, which ends
// where the keyboard starts), so that what it says of the typing can be read. The page gets room
// at its end for it, and the field typed in, with the keys under it where both fit, is scrolled
// out from under it.
const touch = matchMedia('(pointer: coarse)');
const kDockBelow = 600;  // CSS pixels in sight, unzoomed: a phone's with its keyboard up
let docked = 0;  // the docked status line's height; 0 while it is in its place

function placeStatus(reveal = false) {
    const view = window.visualViewport;
    const field = fields.find(({ input }) => input === document.activeElement);
    const root = document.documentElement;
    if (!view || !touch.matches || !field || view.height * view.scale >= kDockBelow) {
        if (docked) {
            docked = 0;
            status.classList.remove('docked');
            status.style.cssText = '';
            document.body.style.paddingBottom = root.style.scrollPaddingBottom = '';
        }
        return;
    }
    status.classList.add('docked');
    status.style.width = `${view.width}px`;
    status.style.maxHeight = `${Math.round(view.height * 0.4)}px`;
    const height = status.offsetHeight;
    status.style.transform =
        `translate(${view.offsetLeft}px, ${view.offsetTop + view.height - height}px)`;
    if (height !== docked) {
        docked = height;
        document.body.style.paddingBottom = root.style.scrollPaddingBottom = `${height}px`;
        reveal = true;
    }
    if (reveal) {
        document.querySelector('.keys').scrollIntoView({ block: 'nearest' });
        field.input.scrollIntoView({ block: 'nearest' });
    }
}

window.visualViewport?.addEventListener('resize', () => placeStatus(true));
window.visualViewport?.addEventListener('scroll', () => placeStatus());
form.addEventListener('focusout', (event) => {
    if (!fields.some(({ input }) => input === event.relatedTarget)) {
        placeStatus();
    }
});

// The user's decimal mark comes from the browser's number format for their languages. A
// browser's first use of Intl takes it tens of milliseconds, so the page starts with the point
// and looks the mark up once it is showing, or at the first thing done, if that comes sooner.
// Nothing typed has been read by then, so the model starts over with the user's mark, told only
// where the focus is, and has lost nothing.
let markSettled = false;
function settleDecimalMark() {
    if (markSettled) {
        return;
    }
    markSettled = true;
    const mark = decimalMark(languages);
    if (mark === model.decimalMark()) {
        return;
    }
    model.start(mark, languages);
    const field = fields.findIndex(({ input }) => input === document.activeElement);
    const command = commands.indexOf(document.activeElement);
    if (field >= 0) {
        model.focus(field);
    } else if (command >= 0) {
        model.focusCommand(command);
    }
    show();
}

let lastField = 0;  // where the prefix keys type

fields.forEach(({ input }, i) => {
    input.maxLength = model.room;
    input.addEventListener('input', () => {
        settleDecimalMark();
        model.edit(i, input.value);
        show();
    });
    input.addEventListener('focus', () => {
        lastField = i;
        model.focus(i);
        show();
        placeStatus(true);
    });
    input.addEventListener('blur', () => model.leave(i));
});

commands.forEach((button, i) => {
    button.addEventListener('focus', () => {
        model.focusCommand(i);
        show();
    });
});

function calculate() {
    settleDecimalMark();
    model.calculate();
    show();
}

// Typing goes on where a new calculation starts.
function startAgain() {
    show();
    fields[0].input.focus();
}

function clear() {
    model.clear();
    startAgain();
}

// Enter in a field, or Calculate itself, submits the form; the focus stays where it was.
form.addEventListener('submit', calculate);
commands[1].addEventListener('click', clear);

// Alt and a command's letter press it where the focus is, as a mnemonic does in the dialog, so
// that the next key typed goes on in the same field; Clear then starts again in Volts, as the
// button does. The page takes these keys itself rather than as the browser's access keys, which
// would first move the focus to the button; assistive software learns them from
// aria-keyshortcuts.
const pressed = [calculate, clear];
document.addEventListener('keydown', (event) => {
    if (!event.altKey || event.ctrlKey || event.metaKey || event.isComposing) {
        return;
    }
    const command = accessKeys.indexOf(event.key.toLowerCase());
    if (command >= 0 && accessKeys[command] !== '') {
        event.preventDefault();
        pressed[command]();
    }
});

// Escape while an input method composes belongs to the input method (which some browsers report
// only by the key code 229).
document.addEventListener('keydown', (event) => {
    if (event.key === 'Escape' && !event.isComposing && event.keyCode !== 229 &&
        model.escape()) {
        event.preventDefault();
        startAgain();
    }
});

// Ctrl+Z (Cmd+Z on a Mac) right after Clear or Escape, or the browser's own Undo from its menu,
// puts back what they emptied; otherwise the field undoes its own typing.
function putBack(event) {
    if (model.putBack()) {
        event.preventDefault();
        show();
    }
}
document.addEventListener('keydown', (event) => {
    if ((event.ctrlKey || event.metaKey) && !event.altKey && !event.shiftKey &&
        event.key.toLowerCase() === 'z' && !event.isComposing) {
        putBack(event);
    }
});
document.addEventListener('beforeinput', (event) => {
    if (event.inputType === 'historyUndo') {
        putBack(event);
    }
});

// A key types its text at the caret of the field last in use, in place of any selection; it
// takes neither the focus nor the phone's keyboard away from the field.
function typeAtCaret(text) {
    const { input } = fields[lastField];
    const start = input.selectionStart ?? input.value.length;
    const end = input.selectionEnd ?? start;
    if (input.value.length - (end - start) + text.length > input.maxLength) {
        return;
    }
    input.focus();
    input.setRangeText(text, start, end, 'end');
    settleDecimalMark();
    model.edit(lastField, input.value);
    show();
}

for (const key of keys) {
    key.addEventListener('pointerdown', (event) => event.preventDefault());
    key.addEventListener('click', () => typeAtCaret(key.dataset.text));
}

// Whatever was typed while the module loaded counts; the focus starts in Volts.
fields.forEach(({ input }, i) => {
    if (input.value !== '') {
        settleDecimalMark();
        model.edit(i, input.value);
    }
});
const focused = fields.findIndex(({ input }) => input === document.activeElement);
if (focused >= 0) {
    lastField = focused;
    model.focus(focused);
} else if (document.activeElement === document.body || document.activeElement === null) {
    fields[0].input.focus();
}
show();

if ('serviceWorker' in navigator) {
    navigator.serviceWorker.register('sw.js').catch(() => {
        // Without the worker the page still works; it only cannot work offline.
    });
}

// The page answers from here on; the tests and the start-up bench wait for this mark.
performance.mark('brevant-interactive');
if ('requestIdleCallback' in window) {
    requestIdleCallback(settleDecimalMark, { timeout: 200 });
} else {
    setTimeout(settleDecimalMark, 0);
}

// For the console and the tests: the model as the page drives it.
export { model };
