// SPDX-FileCopyrightText: 2026 The Zyumbrik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The page's side of the game: the windows as DOM elements, the keys by their place, the questions, the beep,
// and the queue of what happened, which the game takes whenever it processes its messages. The game runs
// nested loops, as on the desktop; each of its message-processing points gives the browser a turn (through
// Asyncify), and only then does it take the queue. Listeners never call into the game: they queue.
'use strict';

const Zyumbrik = (() => {
  // What the game's event kinds are (platform/web/Page.h has the same numbers).
  const Ev = { KeyDown: 1, KeyUp: 2, Menu: 3, Button: 4, SpinLeave: 5, Activate: 6, Deactivate: 7,
    Timer: 8, Close: 9, Answer: 10, Paint: 11, Wake: 12 };

  const events = [];
  let wake = null;
  const forms = [];
  // The windows that hold the keyboard, the main window first; the last one is in front.
  const stack = [];
  const held = new Map();
  let boxes = 0;

  function push(kind, form = 0, a = 0, b = 0) {
    events.push([kind, form, a, b]);
    if (wake) {
      const w = wake;
      wake = null;
      w();
    }
  }

  // A turn of the browser's event loop: a message to the page itself, which browsers do not hold back as
  // they hold back nested timers (4 ms each).
  const channel = new MessageChannel();
  let turned = null;
  channel.port1.onmessage = () => {
    const t = turned;
    turned = null;
    t();
  };
  function turn() {
    return new Promise(resolve => {
      turned = resolve;
      channel.port2.postMessage(0);
    });
  }

  // Yields to the browser; with untilEvent, until something has been queued.
  async function yieldTurn(untilEvent) {
    await turn();
    if (untilEvent && events.length === 0)
      await new Promise(resolve => { wake = resolve; });
  }

  // The oldest thing that happened, [kind, form, a, b], or undefined.
  function take() {
    return events.shift();
  }

  // Windows' virtual-key codes by the key's place on the keyboard, whatever the layout.
  function virtualKey(code) {
    const named = { ArrowLeft: 0x25, ArrowUp: 0x26, ArrowRight: 0x27, ArrowDown: 0x28, Enter: 0x0D, Escape: 0x1B,
      Space: 0x20, Tab: 0x09, Backspace: 0x08, ShiftLeft: 0x10, ShiftRight: 0x10, ControlLeft: 0x11,
      ControlRight: 0x11, AltLeft: 0x12, AltRight: 0x12 };
    if (code in named)
      return named[code];
    let m = /^F([1-9]|1[0-2])$/.exec(code);
    if (m)
      return 0x6F + Number(m[1]);
    m = /^Key([A-Z])$/.exec(code) || /^Digit([0-9])$/.exec(code);
    return m ? m[1].charCodeAt(0) : 0;
  }
  const shiftOf = e => (e.shiftKey ? 1 : 0) | (e.altKey ? 2 : 0) | (e.ctrlKey ? 4 : 0);
  // The browser's own meaning of the game's keys gives way where the browser lets it: F1 help, F3 find,
  // Ctrl+X cut, the arrows' scrolling.
  const gameKey = (vk, e) => [0x25, 0x26, 0x27, 0x28, 0x70, 0x71, 0x72, 0x73, 0x78].includes(vk) ||
    (vk === 0x58 && e.ctrlKey);

  function front() { return stack[stack.length - 1]; }

  // Keys held when the keyboard goes elsewhere are released for the window that had them.
  function releaseHeld() {
    for (const [, key] of held)
      push(Ev.KeyUp, key.form, key.vk, 0);
    held.clear();
  }

  let audio = null;
  let beepAt = 0;
  // Browsers let a page make sound only after the player's first key or click.
  function unlockAudio() {
    if (!audio && window.AudioContext)
      audio = new AudioContext();
    if (audio && audio.state === 'suspended')
      audio.resume();
  }

  document.addEventListener('keydown', e => {
    unlockAudio();
    if (boxes > 0)
      return; // the question in front takes its own keys
    const form = front();
    if (form === undefined)
      return;
    const vk = virtualKey(e.code);
    if (!vk)
      return;
    if (forms[form].dialog) {
      if (vk === 0x1B) {
        e.preventDefault();
        push(Ev.Close, form);
      }
      return; // the dialog's fields and buttons take the rest
    }
    if (gameKey(vk, e))
      e.preventDefault();
    held.set(e.code, { form, vk });
    push(Ev.KeyDown, form, vk, shiftOf(e));
  }, true);
  document.addEventListener('keyup', e => {
    const key = held.get(e.code);
    if (!key)
      return;
    held.delete(e.code);
    e.preventDefault();
    push(Ev.KeyUp, key.form, key.vk, shiftOf(e));
  }, true);
  document.addEventListener('mousedown', unlockAudio, true);

  // Leaving the tab or the window is leaving the application.
  let active = true;
  function deactivate() {
    if (!active)
      return;
    active = false;
    releaseHeld();
    closeMenus();
    push(Ev.Deactivate);
  }
  function activate() {
    if (active || document.visibilityState !== 'visible')
      return;
    active = true;
    if (front() !== undefined)
      push(Ev.Activate, front());
  }
  window.addEventListener('blur', deactivate);
  window.addEventListener('focus', activate);
  document.addEventListener('visibilitychange', () => (document.hidden ? deactivate() : activate()));

  function element(tag, className, parent) {
    const e = document.createElement(tag);
    if (className)
      e.className = className;
    if (parent)
      parent.appendChild(e);
    return e;
  }

  function place(e, x, y, w, h) {
    Object.assign(e.style, { left: `${x}px`, top: `${y}px`, width: `${w}px`, height: `${h}px` });
  }

  function closeMenus() {
    for (const f of forms)
      if (f)
        for (const m of f.menus)
          m.classList.remove('open');
  }
  document.addEventListener('mousedown', e => {
    if (!e.target.closest('.menu'))
      closeMenus();
  });

  // The layer that keeps a window or a question in front of the ones below it.
  function shade() {
    const s = element('div', 'shade', document.getElementById('desktop'));
    s.addEventListener('mousedown', e => e.preventDefault());
    return s;
  }

  // Whole device pixels for the field, at any zoom or screen scale: 1 x 1, 2 x 2, ...
  function fitCanvas(canvas) {
    const ratio = window.devicePixelRatio || 1;
    const scale = Math.max(1, Math.floor(ratio + 0.01));
    canvas.style.width = `${canvas.width * scale / ratio}px`;
    canvas.style.height = `${canvas.height * scale / ratio}px`;
  }
  function fitCanvases() {
    for (const f of forms)
      if (f)
        for (const c of f.controls)
          if (c instanceof HTMLCanvasElement)
            fitCanvas(c);
  }
  window.addEventListener('resize', fitCanvases);

  return {
    Ev,
    yieldTurn,
    take,
    wake: () => push(Ev.Wake),

    createForm(id, caption, width, height, dialog) {
      const root = element('div', dialog ? 'window dialog' : 'window', null);
      root.hidden = true;
      element('div', 'caption', root).textContent = caption;
      const menubar = element('div', 'menubar', root);
      menubar.hidden = true;
      const client = element('div', 'client', root);
      place(client, 0, 0, width, height);
      forms[id] = { root, menubar, client, dialog, controls: [], menus: [], shade: null };
      if (!dialog)
        document.title = caption;
    },

    destroyForm(id) {
      const f = forms[id];
      if (!f)
        return;
      f.root.remove();
      if (f.shade)
        f.shade.remove();
      const at = stack.indexOf(id);
      if (at >= 0)
        stack.splice(at, 1);
      forms[id] = undefined;
    },

    addMenu(form, index, caption) {
      const f = forms[form];
      f.menubar.hidden = false;
      const menu = element('div', 'menu', f.menubar);
      const title = element('span', 'title', menu);
      title.textContent = caption;
      element('div', 'items', menu);
      title.addEventListener('mousedown', e => {
        e.preventDefault();
        const open = menu.classList.contains('open');
        closeMenus();
        if (!open)
          menu.classList.add('open');
      });
      f.controls[index] = menu;
      f.menus.push(menu);
    },

    addMenuItem(form, index, menu, caption, shortcut, enabled, separator) {
      const f = forms[form];
      const items = f.controls[menu].querySelector('.items');
      const item = element('div', separator ? 'separator' : 'item', items);
      if (!separator) {
        element('span', 'text', item).textContent = caption;
        element('span', 'shortcut', item).textContent = shortcut;
        item.classList.toggle('disabled', !enabled);
        item.addEventListener('mouseup', () => {
          if (item.classList.contains('disabled'))
            return;
          closeMenus();
          push(Ev.Menu, form, index);
        });
      }
      f.controls[index] = item;
    },

    setEnabled(form, index, enabled) {
      forms[form].controls[index].classList.toggle('disabled', !enabled);
    },

    addLabel(form, index, x, y, w, h, caption, visible) {
      const label = element('div', 'label', forms[form].client);
      place(label, x, y, w, h);
      label.style.width = 'auto';
      label.textContent = caption;
      label.hidden = !visible;
      forms[form].controls[index] = label;
    },

    addButton(form, index, x, y, w, h, caption, visible) {
      const button = element('button', 'button', forms[form].client);
      place(button, x, y, w, h);
      button.textContent = caption;
      button.hidden = !visible;
      button.addEventListener('click', () => push(Ev.Button, form, index));
      forms[form].controls[index] = button;
    },

    addSpinEdit(form, index, x, y, w, h, min, max, step, value, visible) {
      const edit = element('input', 'spin', forms[form].client);
      Object.assign(edit, { type: 'number', min, max, step, value });
      place(edit, x, y, w, h);
      edit.hidden = !visible;
      edit.addEventListener('blur', () => push(Ev.SpinLeave, form, index));
      forms[form].controls[index] = edit;
    },

    addPaintBox(form, index, x, y, w, h, visible) {
      const canvas = element('canvas', 'field', forms[form].client);
      canvas.width = w;
      canvas.height = h;
      place(canvas, x, y, w, h);
      fitCanvas(canvas);
      canvas.hidden = !visible;
      forms[form].controls[index] = canvas;
    },

    // Images hold a picture for others; they never show.
    addImage(form, index) {
      forms[form].controls[index] = null;
    },

    setVisible(form, index, visible) {
      forms[form].controls[index].hidden = !visible;
    },
    setText(form, index, text) {
      forms[form].controls[index].textContent = text;
    },
    text(form, index) {
      return forms[form].controls[index].textContent;
    },
    focus(form, index) {
      forms[form].controls[index].focus();
    },
    setSpinValue(form, index, value) {
      forms[form].controls[index].value = String(value);
    },
    // The field's whole number; NaN for a text that is not one.
    spinValue(form, index) {
      const text = forms[form].controls[index].value.trim();
      return /^[+-]?\d+$/.test(text) ? Number(text) : NaN;
    },

    // Shows a window; a modal one in front of the others, over a shade.
    showForm(id, modal) {
      const f = forms[id];
      if (modal) {
        releaseHeld();
        f.shade = shade();
        f.shade.appendChild(f.root);
      } else {
        document.getElementById('desktop').appendChild(f.root);
      }
      f.root.hidden = false;
      stack.push(id);
      push(Ev.Activate, id);
      f.controls.forEach((c, index) => {
        if (c instanceof HTMLCanvasElement)
          push(Ev.Paint, id, index);
      });
    },

    hideForm(id) {
      const f = forms[id];
      f.root.hidden = true;
      if (f.shade) {
        document.getElementById('desktop').appendChild(f.root);
        f.shade.remove();
        f.shade = null;
      }
      const at = stack.indexOf(id);
      if (at >= 0)
        stack.splice(at, 1);
      if (front() !== undefined)
        push(Ev.Activate, front());
    },

    // The canvas's colours, which lie in memory as R, G, B, 255 row by row, within a rectangle.
    // What a benchmark reads: when the game's first frame was painted, and with measure set, how long each
    // presentation waited for the browser's next frame.
    stats: { firstFrame: null, measure: false, waits: [] },

    putPixels(form, index, heap, bits, stride, x, y, w, h) {
      const stats = this.stats;
      const put = performance.now();
      if (stats.firstFrame === null || stats.measure)
        requestAnimationFrame(() => {
          if (stats.firstFrame === null)
            stats.firstFrame = performance.now();
          else
            stats.waits.push(performance.now() - put);
        });
      const canvas = forms[form].controls[index];
      const image = new ImageData(w, h);
      for (let row = 0; row < h; ++row) {
        const from = bits + ((y + row) * stride + x) * 4;
        image.data.set(heap.subarray(from, from + w * 4), row * w * 4);
      }
      canvas.getContext('2d').putImageData(image, x, y);
    },

    timers: new Map(),
    startTimer(form, index, ms) {
      const key = `${form}.${index}`;
      clearTimeout(this.timers.get(key));
      this.timers.set(key, setTimeout(() => {
        this.timers.delete(key);
        push(Ev.Timer, form, index);
      }, ms));
    },
    stopTimer(form, index) {
      const key = `${form}.${index}`;
      clearTimeout(this.timers.get(key));
      this.timers.delete(key);
    },

    // A modal box of the page's own: a question (Да, Нет), a message or the help (OK). Its answer is queued:
    // 1 for Да or OK, 0 for Нет. Return and a click answer the default, Escape answers Нет (or OK).
    box(id, caption, text, html, question) {
      releaseHeld();
      closeMenus();
      ++boxes;
      const layer = shade();
      const box = element('div', 'window box', layer);
      element('div', 'caption', box).textContent = caption;
      const body = element('div', html ? 'text help' : 'text', box);
      if (html)
        body.innerHTML = text; // the game's own help, never outside input
      else
        body.textContent = text;
      const buttons = element('div', 'buttons', box);
      const answer = value => {
        layer.remove();
        --boxes;
        push(Ev.Answer, 0, id, value);
        if (front() !== undefined)
          push(Ev.Activate, front());
      };
      const make = (caption, value) => {
        const b = element('button', 'button', buttons);
        b.textContent = caption;
        b.addEventListener('click', () => answer(value));
        return b;
      };
      const yes = make(question ? 'Да' : 'OK', 1);
      if (question)
        make('Нет', 0);
      box.addEventListener('keydown', e => {
        if (e.code === 'Escape') {
          e.preventDefault();
          answer(question ? 0 : 1);
        }
      });
      yes.focus();
    },

    beep() {
      if (!audio)
        return;
      // One beep after the other: a short tone each, the second after a pause.
      const start = Math.max(audio.currentTime, beepAt);
      const tone = audio.createOscillator();
      const gain = audio.createGain();
      tone.frequency.value = 880;
      gain.gain.value = 0.15;
      tone.connect(gain).connect(audio.destination);
      tone.start(start);
      tone.stop(start + 0.12);
      beepAt = start + 0.25;
    },

    // The game has ended: a page cannot close its tab, so it says so and offers the game again.
    ended() {
      const desktop = document.getElementById('desktop');
      desktop.replaceChildren();
      const end = element('div', 'ended', desktop);
      element('p', '', end).textContent = 'Игра окончена.';
      const again = element('button', 'button', end);
      again.textContent = 'Начать снова';
      again.addEventListener('click', () => location.reload());
      again.focus();
    },
  };
})();
