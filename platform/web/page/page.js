// SPDX-FileCopyrightText: 2026 The Zyumbrik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The page's side of the game: the windows as DOM elements, the keys by their place and the fingers as arrows,
// the questions, the beep, and the queue of what happened, which the game takes whenever it processes its
// messages. The game runs nested loops, as on the desktop; a message-processing point gives the browser a turn
// (through Asyncify) when the page has changed or 4 ms have passed since the last, and then takes the queue.
// Listeners never call into the game: they queue.
'use strict';

const Zyumbrik = (() => {
  // What the game and the page must agree on, handed over by the game as it starts (configure): the event
  // kinds by name, the virtual-key codes by the key's place on the keyboard, the shift state's flags.
  let Ev = {};
  let keyCodes = {};
  let shiftFlags = {};

  const events = [];
  let wake = null;
  const forms = [];
  // The windows that hold the keyboard, the main window first; the last one is in front.
  const stack = [];
  // The window each key went down on, for its key-up.
  const downOn = new Map();
  let boxes = 0;

  function push(kind, form = 0, a = 0, b = 0) {
    if (kind === undefined)
      return; // before the game has started: nothing of its own has happened yet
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

  // The field is painted by a worker of its own where the browser lets a canvas go to one. The game's countdown
  // holds the page's thread for most of every step, and a canvas painted on that thread reached the screen only
  // after the next step's countdown, a step late; the worker's frames reach it while the countdown runs, and the
  // page's thread no longer paints. Elsewhere the field is painted on the page's thread.
  function paintFields() {
    const contexts = new Map();
    onmessage = ({ data }) => {
      if (data.canvas)
        contexts.set(data.key, data.canvas.getContext('2d'));
      else
        contexts.get(data.key).putImageData(data.image, data.x, data.y);
    };
  }
  const painter = (() => {
    if (!('transferControlToOffscreen' in HTMLCanvasElement.prototype) || typeof Worker !== 'function')
      return null;
    try {
      return new Worker(URL.createObjectURL(new Blob([`(${paintFields})();`], { type: 'text/javascript' })));
    } catch {
      return null; // a host's policy that allows no worker of a blob's
    }
  })();

  // Puts image at x, y on canvas, through the painter where there is one: after this, the canvas belongs to it.
  function painterOf(canvas, key) {
    if (!painter) {
      const context = canvas.getContext('2d');
      return (image, x, y) => context.putImageData(image, x, y);
    }
    const offscreen = canvas.transferControlToOffscreen();
    painter.postMessage({ key, canvas: offscreen }, [offscreen]);
    return (image, x, y) => painter.postMessage({ key, image, x, y }, [image.data.buffer]);
  }

  // Yields to the browser; with untilEvent, until something has been queued. The game tells whether its step is
  // half drawn (midStep): nothing here depends on it, but a tool that follows the turns tells a pass's end by it.
  // While a menu is open the game waits in its turn until the menu closes, wherever it is: on the desktop a
  // menu's loop runs inside the window's message handling (Win32), and the game steps only once it has ended.
  async function yieldTurn(untilEvent, midStep) {
    await turn();
    while (menuOpen())
      await new Promise(resolve => { menuClosed = resolve; });
    if (untilEvent && events.length === 0)
      await new Promise(resolve => { wake = resolve; });
  }

  // The oldest thing that happened, [kind, form, a, b], or undefined.
  function take() {
    return events.shift();
  }

  const virtualKey = code => keyCodes[code] || 0;
  const shiftOf = e => (e.shiftKey ? shiftFlags.shift : 0) | (e.altKey ? shiftFlags.alt : 0) |
    (e.ctrlKey ? shiftFlags.ctrl : 0);
  // Whether the window takes the key from the browser, whose own meaning of it then gives way: the window's
  // shortcuts (F1 help, F3 find, Ctrl+X cut) and the game's keys (the arrows' scrolling).
  const taken = (form, vk, shift) => forms[form].taken.has(`${vk}`) || forms[form].taken.has(`${vk}.${shift}`);

  function front() { return stack[stack.length - 1]; }

  // The window in front loses the keyboard; the game releases the keys held on it.
  function keyboardLost() {
    fingers.clear();
    if (front() !== undefined)
      push(Ev.KeyboardLost, front());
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
    const shift = shiftOf(e);
    if (vk && taken(form, vk, shift))
      e.preventDefault();
    // An open menu takes the keys, as on the desktop: a key closes it and goes no further.
    if (menuOpen()) {
      closeMenus();
      return;
    }
    if (!vk)
      return;
    // Escape too goes to the window as it comes: it closes no dialog, as on the desktop, where none has a cancel
    // button.
    downOn.set(e.code, form);
    push(Ev.KeyDown, form, vk, shift);
  }, true);
  // Every key-up goes to the window its key went down on, or to the one in front; the game knows which keys
  // it has seen pressed, and which it has released already because the window lost the keyboard.
  document.addEventListener('keyup', e => {
    const vk = virtualKey(e.code);
    const form = downOn.has(e.code) ? downOn.get(e.code) : front();
    downOn.delete(e.code);
    if (!vk || form === undefined || !forms[form])
      return;
    const shift = shiftOf(e);
    if (taken(form, vk, shift))
      e.preventDefault();
    push(Ev.KeyUp, form, vk, shift);
  }, true);
  document.addEventListener('mousedown', unlockAudio, true);
  // A finger's tap is what lets a touch screen's page make sound: its lifting, not its touching down.
  document.addEventListener('pointerup', unlockAudio, true);

  // Steering by touch: a finger held on the left half of the page is the Left arrow held, on the right half
  // the Right arrow. The fingers come to the game as the arrows' keys, down and up, into the window in front,
  // which holds them as it holds keys; the page only remembers which arrow each finger holds, so that an
  // arrow is let go when the last finger holding it lifts. A mouse does not steer.
  const fingers = new Map();
  const held = arrow => [...fingers.values()].includes(arrow);
  function hold(pointer, arrow) {
    const was = fingers.get(pointer);
    if (was === arrow)
      return;
    fingers.delete(pointer);
    if (was !== undefined && !held(was)) {
      push(Ev.KeyUp, front(), keyCodes[was], 0);
      // Thumbs rolled from one half to the other: the arrow of a finger still down governs again, as a key held
      // alone does when its repeat presses it again. A finger never repeats, so the page presses it once more.
      for (const still of new Set(fingers.values()))
        push(Ev.KeyDown, front(), keyCodes[still], 0);
    }
    if (arrow === undefined)
      return;
    const first = !held(arrow);
    fingers.set(pointer, arrow);
    if (first)
      push(Ev.KeyDown, front(), keyCodes[arrow], 0);
  }
  const side = e => (e.clientX < window.innerWidth / 2 ? 'ArrowLeft' : 'ArrowRight');
  // The menus, the questions and the dialogs, the page's own buttons take their touches themselves.
  const steers = e => e.pointerType !== 'mouse' && boxes === 0 && front() !== undefined &&
    !e.target.closest('.menubar, .shade, button, input');
  document.addEventListener('pointerdown', e => {
    // A touch that closes an open menu does only that.
    const wasOpen = menuOpen();
    if (!e.target.closest('.menu'))
      closeMenus();
    if (!steers(e) || wasOpen)
      return;
    e.preventDefault();
    // A paused game goes on at a touch where a finger would steer, and the touch does only that: the pause
    // command, as F3 is on a keyboard.
    if (paused()) {
      pauseCommand();
      return;
    }
    hold(e.pointerId, side(e));
  });
  // A finger moved to the other half holds the other arrow.
  document.addEventListener('pointermove', e => {
    if (fingers.has(e.pointerId))
      hold(e.pointerId, side(e));
  });
  // Lifted, or taken away by the browser (a gesture of its own, the page left): the arrow is let go.
  for (const type of ['pointerup', 'pointercancel'])
    document.addEventListener(type, e => {
      if (fingers.has(e.pointerId))
        hold(e.pointerId, undefined);
    });
  // A long press is steering, not a call for the browser's menu.
  document.addEventListener('contextmenu', e => {
    if (fingers.size > 0 || e.pointerType === 'touch')
      e.preventDefault();
  });

  // Leaving the tab or the window is leaving the application.
  let active = true;
  function deactivate() {
    if (!active)
      return;
    active = false;
    keyboardLost();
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

  const menuOpen = () => document.querySelector('.menu.open') !== null;
  // The game's wait in its turn while a menu is open.
  let menuClosed = null;
  function closeMenus() {
    for (const f of forms)
      if (f)
        for (const m of f.menus)
          m.classList.remove('open');
    if (menuClosed) {
      const c = menuClosed;
      menuClosed = null;
      c();
    }
  }

  // What a touch screen adds to the game, found by the game's own names of its parts: a pause control of the
  // page's own, a tap that resumes, and words of the page's own beside the game's texts, which speak of keys.
  const named = new Map();
  const part = name => {
    const at = named.get(name);
    return at && forms[at[0]] ? forms[at[0]].controls[at[1]] : undefined;
  };
  const paused = () => part('lbPause')?.hidden === false;
  const pauseEnabled = () => part('miGpause')?.classList.contains('disabled') === false;
  function pauseCommand() {
    const at = named.get('miGpause');
    if (at && pauseEnabled())
      push(Ev.Menu, at[0], at[1]);
  }
  const pauseControl = element('button', 'pause-control', document.body);
  pauseControl.hidden = true;
  pauseControl.addEventListener('click', pauseCommand);
  // The control, and the page's words beside the notice, follow the game's command and notice.
  function showPause() {
    pauseControl.hidden = !pauseEnabled();
    pauseControl.classList.toggle('paused', paused());
    pauseControl.title = paused() ? 'Продолжить' : 'Пауза';
    pauseControl.setAttribute('aria-label', pauseControl.title);
    document.body.classList.toggle('paused', paused());
  }
  // The page's words for a touch screen, after the game's own help on the same subject.
  const touchHelp = {
    miQplay: ['На сенсорном экране: пока держишь палец на левой или правой половине экрана, червяк ' +
              'поворачивает налево или направо. Держишь обе половины\u00A0— поворачивает палец, положенный ' +
              'первым, а когда его поднимешь\u00A0— второй.',
              'Кнопка ❚❚ в углу экрана\u00A0— пауза; коснись поля, чтобы продолжить.'],
    miQconf: ['На сенсорном экране: коснись числа, чтобы набрать его; ▲ и ▼ меняют его, пока их держишь.'],
  };

  // The layer that keeps a window or a question in front of the ones below it.
  function shade() {
    const s = element('div', 'shade', document.getElementById('desktop'));
    // A press on the window keeps the keyboard where it is, as on the desktop; but a field takes it.
    s.addEventListener('mousedown', e => {
      if (!e.target.closest('input'))
        e.preventDefault();
    });
    return s;
  }

  // The windows laid out to the viewport. The main window takes the largest scale at which each field pixel is a
  // whole number of device pixels (1 x 1, 2 x 2, ...) and the window still fits, growing beyond its layout's own
  // size as well as shrinking; only where even one device pixel a pixel is too much may the scale be a fraction.
  // Of its arrangements, the first that reaches that scale: as on the desktop; without the title bar; and, on a
  // touch screen, with the menu in a column beside the field, where a phone on its side has room to spare. On a
  // touch screen the menu stays at the page's own size however small the window is drawn, where a finger can hit
  // it; the score and the notice stay above the field.
  const arrangements = ['', 'bare', 'bare side'];
  function layOut() {
    const ratio = window.devicePixelRatio || 1;
    const width = document.documentElement.clientWidth, height = document.documentElement.clientHeight;
    const touch = matchMedia('(pointer: coarse)').matches;
    let scale = 1;
    for (const f of forms) {
      if (!f || f.root.hidden)
        continue;
      if (f.dialog) {
        // A dialog stays whole on a small screen, and on a touch screen grows for the fingers where it can.
        const grow = touch ? 3 : 1;
        f.root.style.zoom = Math.min(grow, 0.98 * Math.min(width / f.root.offsetWidth, height / f.root.offsetHeight));
        continue;
      }
      const field = f.controls.find(c => c instanceof HTMLCanvasElement);
      // The window's size at a scale, in an arrangement: the menu, kept at the page's size, is larger in the
      // window's own units the smaller the window is drawn.
      const arrange = (arrangement, s) => {
        f.root.className = `window ${arrangement}`.trim();
        const menu = touch ? Math.max(1, 1 / s) : 1;
        f.root.style.setProperty('--menu-zoom', menu);
        // The menus' items at the page's size, where a finger can hit them.
        f.root.style.setProperty('--unscale', 1 / (s * menu));
        return [f.root.offsetWidth * s, f.root.offsetHeight * s];
      };
      const fits = ([w, h]) => w <= width + 1e-6 && h <= height + 1e-6;
      f.root.style.transform = 'none';
      const pixel = field ? field.width : f.root.offsetWidth;
      let chosen = null;
      // From the most device pixels the field alone would take, down.
      for (let k = Math.max(1, Math.floor(ratio * Math.min(width / pixel, height / (field ? field.height : 1))));
        k >= 1 && !chosen; --k)
        for (const arrangement of arrangements.slice(0, touch ? 3 : 2))
          if (fits(arrange(arrangement, k / ratio))) {
            chosen = [arrangement, k / ratio];
            break;
          }
      if (!chosen) {
        // Not even one device pixel a pixel: the largest fraction, without the title bar.
        const [w, h] = arrange('bare', 1);
        const s = Math.min(width / w, height / h);
        arrange('bare', s);
        chosen = ['bare', s];
      }
      [, scale] = chosen;
      arrange(...chosen);
      const w = f.root.offsetWidth, h = f.root.offsetHeight;
      // The window in the middle, moved by less than a device pixel so that the field's corner is on a whole
      // one and its pixels all come out alike. A transform, which keeps the layout's whole pixels whole where a
      // zoom would round them to the layout's own units.
      const corner = f.root.getBoundingClientRect(), inner = (field || f.root).getBoundingClientRect();
      const along = (centred, offset) => Math.round((centred + offset * scale) * ratio) / ratio - offset * scale;
      const left = along(Math.max(0, (width - w * scale) / 2), inner.left - corner.left);
      const top = along(Math.max(0, (height - h * scale) / 2), inner.top - corner.top);
      f.root.style.transform = `translate(${left}px, ${top}px) scale(${scale})`;
    }
    // In portrait, a phone shows the game small, and asks to be turned.
    document.body.classList.toggle('turn', scale < 1 && height > width);
    document.body.dataset.scale = scale;
  }
  window.addEventListener('resize', layOut);
  // The page's style comes without holding the page back (index.html), and may come after the first layout.
  document.querySelector('link[href="page.css"]')?.addEventListener('load', layOut);
  document.addEventListener('fullscreenchange', layOut);

  // Fullscreen, where the browser has it: a control of the page's own, outside the game's window.
  function fullscreenControl() {
    if (!document.fullscreenEnabled)
      return;
    const button = element('button', 'fullscreen', document.body);
    const caption = () => {
      button.title = document.fullscreenElement ? 'Выйти из полноэкранного режима' : 'Во весь экран';
      button.setAttribute('aria-label', button.title);
    };
    caption();
    button.addEventListener('click', () => {
      if (document.fullscreenElement) {
        document.exitFullscreen();
        return;
      }
      document.documentElement.requestFullscreen({ navigationUI: 'hide' }).then(() => {
        // A phone turns the game on its side where it may; a desktop browser may not, and need not.
        screen.orientation?.lock?.('landscape').catch(() => {});
      }, () => {});
    });
    document.addEventListener('fullscreenchange', caption);
  }
  fullscreenControl();
  // index.html has the notice, to show it before the game has come; a page without one gets it here.
  if (!document.querySelector('.turn-notice'))
    element('div', 'turn-notice', document.body).textContent = 'Поверните устройство набок: поле станет крупнее.';

  return {
    configure(shared) {
      Ev = shared.events;
      keyCodes = shared.keys;
      shiftFlags = shared.shift;
    },
    // The event kinds as the game handed them over, by name: for a tool that follows what the page queues.
    get events() { return { ...Ev }; },
    yieldTurn,
    // The clock by which the game gives the page its turns, in milliseconds.
    now: () => performance.now(),
    pending: () => events.length > 0,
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
      forms[id] = { root, menubar, client, dialog, controls: [], menus: [], taken: new Set(), shade: null };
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
      title.addEventListener('pointerdown', e => {
        e.preventDefault();
        const open = menu.classList.contains('open');
        if (open) {
          closeMenus();
          return;
        }
        for (const m of f.menus)
          m.classList.remove('open');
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
        // Pressed on the menu's title and let go here, as on the desktop, or tapped.
        item.addEventListener('pointerup', () => {
          if (item.classList.contains('disabled'))
            return;
          closeMenus();
          push(Ev.Menu, form, index);
        });
      }
      f.controls[index] = item;
    },

    // A key the window takes from the browser: with these modifiers, or with any (anyShift).
    takeKey(form, vk, shift, anyShift) {
      forms[form].taken.add(anyShift ? `${vk}` : `${vk}.${shift}`);
    },

    setEnabled(form, index, enabled) {
      forms[form].controls[index].classList.toggle('disabled', !enabled);
      showPause();
    },

    name(form, index, name) {
      const c = forms[form].controls[index];
      if (!c)
        return; // a control with nothing on the page: the apple's picture
      c.dataset.name = name;
      named.set(name, [form, index]);
      if (name === 'lbPause') {
        const words = element('div', 'label touch-words', forms[form].client);
        words.textContent = 'Коснись поля, чтобы продолжить.';
      }
      showPause();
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

    // A field for a whole number, with up and down buttons. What the player types or pastes goes to the game,
    // which decides whether the field takes it and puts it in (insert); Up and Down step the number.
    addSpinEdit(form, index, x, y, w, h, visible) {
      const spin = element('div', 'spinedit', forms[form].client);
      place(spin, x, y, w, h);
      const edit = element('input', 'spin', spin);
      Object.assign(edit, { type: 'text', inputMode: 'numeric', autocomplete: 'off', spellcheck: false });
      spin.field = edit;
      spin.pasted = [];
      const arrows = element('div', 'arrows', spin);
      const stepQueued = () => events.some(e => e[0] === Ev.SpinStep && e[1] === form && e[2] === index);
      for (const [caption, direction] of [['▲', 1], ['▼', -1]]) {
        const arrow = element('button', 'arrow', arrows);
        arrow.textContent = caption;
        arrow.tabIndex = -1;
        // The field keeps the keyboard, as it does on the desktop.
        arrow.addEventListener('mousedown', e => e.preventDefault());
        // Pressed, by a finger or a mouse, the number steps at once, and on and on while the button is held, as
        // a desktop's up-down does. A step waits until the game has taken the last one, so that none is left
        // to come after the button is let go.
        let repeat = null;
        const stop = () => {
          clearTimeout(repeat);
          repeat = null;
        };
        const again = wait => {
          repeat = setTimeout(() => {
            if (!stepQueued())
              push(Ev.SpinStep, form, index, direction);
            again(50);
          }, wait);
        };
        arrow.addEventListener('pointerdown', e => {
          if (e.button !== 0)
            return;
          e.preventDefault();
          stop();
          push(Ev.SpinStep, form, index, direction);
          again(400);
        });
        for (const type of ['pointerup', 'pointercancel', 'pointerleave', 'lostpointercapture'])
          arrow.addEventListener(type, stop);
      }
      edit.addEventListener('keydown', e => {
        if ((e.code === 'ArrowUp' || e.code === 'ArrowDown') && !e.altKey && !e.ctrlKey) {
          e.preventDefault();
          push(Ev.SpinStep, form, index, e.code === 'ArrowUp' ? 1 : -1);
        } else if (e.key === 'Enter' || e.key === 'Escape') {
          // Characters to the field's rules, which refuse them with a beep, as on the desktop.
          e.preventDefault();
          push(Ev.Typed, form, index, e.key === 'Enter' ? 0x0D : 0x1B);
        }
      });
      edit.addEventListener('beforeinput', e => {
        if (e.inputType === 'insertText' && e.data !== null) {
          e.preventDefault();
          for (const c of e.data)
            push(Ev.Typed, form, index, c.codePointAt(0));
        } else if (e.inputType === 'insertFromPaste' || e.inputType === 'insertFromDrop' ||
                   e.inputType === 'insertReplacementText') {
          e.preventDefault();
          spin.pasted.push(e.data ?? e.dataTransfer?.getData('text/plain') ?? '');
          push(Ev.Pasted, form, index);
        }
      });
      edit.addEventListener('blur', () => push(Ev.SpinLeave, form, index));
      spin.hidden = !visible;
      forms[form].controls[index] = spin;
    },

    addPaintBox(form, index, x, y, w, h, visible) {
      const canvas = element('canvas', 'field', forms[form].client);
      canvas.width = w;
      canvas.height = h;
      place(canvas, x, y, w, h);
      canvas.hidden = !visible;
      canvas.put = painterOf(canvas, `${form}.${index}`);
      forms[form].controls[index] = canvas;
    },

    setVisible(form, index, visible) {
      forms[form].controls[index].hidden = !visible;
      showPause();
    },
    // A label's caption; a spin edit's text.
    setText(form, index, text) {
      const c = forms[form].controls[index];
      if (c.field)
        c.field.value = text;
      else
        c.textContent = text;
    },
    text(form, index) {
      const c = forms[form].controls[index];
      return c.field ? c.field.value : c.textContent;
    },
    insert(form, index, text) {
      const edit = forms[form].controls[index].field;
      edit.setRangeText(text, edit.selectionStart, edit.selectionEnd, 'end');
    },
    pasted(form, index) {
      return forms[form].controls[index].pasted[0] ?? '';
    },
    takePasted(form, index) {
      return forms[form].controls[index].pasted.shift() ?? '';
    },
    focus(form, index) {
      const c = forms[form].controls[index];
      (c.field || c).focus();
    },

    // Shows a window; a modal one in front of the others, over a shade.
    showForm(id, modal) {
      const f = forms[id];
      // The window in front loses the keyboard to this one.
      keyboardLost();
      if (modal) {
        f.shade = shade();
        f.shade.appendChild(f.root);
      } else {
        document.getElementById('desktop').appendChild(f.root);
      }
      f.root.hidden = false;
      layOut();
      stack.push(id);
      push(Ev.Activate, id);
      f.controls.forEach((c, index) => {
        if (c instanceof HTMLCanvasElement)
          push(Ev.Paint, id, index);
      });
    },

    hideForm(id) {
      const f = forms[id];
      if (front() === id)
        keyboardLost();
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

    // Puts the canvas's colours within a rectangle on the field; they lie in memory as R, G, B, 255 row by row,
    // stride pixels a row.
    putPixels(form, index, heap, bits, stride, x, y, w, h) {
      const canvas = forms[form].controls[index];
      const image = new ImageData(w, h);
      for (let row = 0; row < h; ++row) {
        const from = bits + ((y + row) * stride + x) * 4;
        image.data.set(heap.subarray(from, from + w * 4), row * w * 4);
      }
      canvas.put(image, x, y);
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
      keyboardLost();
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
      for (const [name, paragraphs] of Object.entries(touchHelp))
        if (html && part(name)?.querySelector('.text')?.textContent === caption)
          for (const paragraph of paragraphs)
            element('p', 'touch-words', body).textContent = paragraph;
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
