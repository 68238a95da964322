// Reads the keyframe notation and samples it into the evenly spaced curves that the app plays.
const SAMPLES_PER_SECOND = 30;

const EASINGS = {
  smooth: (t) => (1 - Math.cos(Math.PI * t)) / 2,
  linear: (t) => t,
  in: (t) => t * t,
  out: (t) => t * (2 - t),
  back: (t) => 1 + 2.7 * (t - 1) ** 3 + 1.7 * (t - 1) ** 2,
  spring: (t) => 1 - (1 - t) ** 2 * Math.cos(5 * Math.PI * t),
  step: (t) => (t < 1 ? 0 : 1),
};

// What an artist may key on a bone, and the curves that each of them feeds.
const BONE_CURVES = {
  x: ['x'],
  y: ['y'],
  rotate: ['rotation'],
  lift: ['rotation'],
  scale: ['xScale', 'yScale'],
  scaleX: ['xScale'],
  scaleY: ['yScale'],
};

export const rounded = (value) => Number(value.toFixed(3));
const restOf = (curve) => (curve.endsWith('Scale') ? 1 : 0);

function readNumber(word) {
  const value = Number(word);
  if (!Number.isFinite(value)) throw new Error(`"${word}" is not a number`);
  return value;
}

/** Splits "0.2 a b, end c" into keys, each a time and its words. */
function readKeys(text, duration) {
  const keys = String(text)
    .split(',')
    .map((key) => {
      const [time, ...words] = key.trim().split(/\s+/);
      return { time: time === 'end' ? duration : readNumber(time), words };
    });
  if (keys.some(({ time, words }, i) => !words.length || time > duration || time < (keys[i - 1]?.time ?? 0)))
    throw new Error('each key is a time and a value, in order and within the duration');
  return keys;
}

/** A function from time to the difference from `rest`. */
function readCurve(text, { duration, hold }, rest, readValue = readNumber) {
  const words = String(text).trim().split(/\s+/);
  if (words.length === 1) return () => readValue(words[0]) - rest;
  if (words[0] === 'wave') {
    const height = readValue(words[1]),
      [cycles = 1, lag = 0] = words.slice(2).map(readNumber);
    const wave = (time) => height * Math.sin(2 * Math.PI * ((cycles * time) / duration - lag));
    return (time) => wave(time) - wave(0);
  }
  const keys = readKeys(text, duration).map(({ time, words: [value, easing = 'smooth'] }) => {
    if (!EASINGS[easing]) throw new Error(`"${easing}" is not one of ${Object.keys(EASINGS).join(', ')}`);
    return { time, value: readValue(value) - rest, ease: EASINGS[easing] };
  });
  if (keys[0].time > 0) keys.unshift({ time: 0, value: 0 });
  if (keys.at(-1).time < duration)
    keys.push({ time: duration, value: hold ? keys.at(-1).value : 0, ease: EASINGS.smooth });
  return (time) => {
    const next = keys.findIndex((key) => key.time > time + 1e-9);
    if (next < 0) return keys.at(-1).value;
    const from = keys[next - 1],
      to = keys[next];
    return from.value + (to.value - from.value) * to.ease((time - from.time) / (to.time - from.time));
  };
}

function readChannel(colour, index) {
  if (!/^[\da-f]{6}$/i.test(colour)) throw new Error(`"${colour}" is not a colour like ff8a3d`);
  return parseInt(colour.substr(2 * index, 2), 16) / 255;
}

class Animation {
  constructor({ duration, hold }, rig) {
    if (!(duration > 0)) throw new Error('it needs a duration');
    Object.assign(this, { duration, hold, rig, bones: {}, slots: {}, events: [] });
  }

  /** Adds a motion to whatever the curve holds already. */
  add(curves, name, rest, motion) {
    const steps = Math.ceil(this.duration * SAMPLES_PER_SECOND);
    curves[name] ??= Array(steps + 1).fill(rest);
    curves[name] = curves[name].map((value, i) => rounded(value + motion((this.duration * i) / steps)));
  }

  keyBone(bone, property, text, factor) {
    const { units, height } = this.rig;
    const readLength = (word) =>
      (word.endsWith('%') ? (readNumber(word.slice(0, -1)) * height) / 100 : readNumber(word)) * units;
    for (const name of BONE_CURVES[property]) {
      const curve = readCurve(text, this, restOf(name), name.length === 1 ? readLength : readNumber);
      const size = factor * (property === 'lift' ? bone.side : 1);
      this.add((this.bones[bone.name] ??= {}), name, restOf(name), (time) => size * curve(time));
    }
  }

  keySlot(slot, property, text, isUsual) {
    const curves = (this.slots[slot.name] ??= {});
    if (property === 'alpha') return this.add(curves, 'a', slot.alpha, readCurve(text, this, slot.alpha));
    if (property === 'color')
      return [...'rgb'].forEach((name, i) =>
        this.add(
          curves,
          name,
          1,
          readCurve(text, this, 1, (word) => readChannel(word, i)),
        ),
      );
    curves.attachment = readKeys(/\s/.test(text) ? text : `0 ${text}`, this.duration).map(
      ({ time, words: [wishes] }) => {
        const shown = wishes.split('|').find((wish) => ['none', 'rest'].includes(wish) || slot.attachments.has(wish));
        if (!shown && !isUsual) throw new Error(`there is no attachment "${wishes}"`);
        return [time, shown === 'none' ? null : slot.attachments.has(shown) ? shown : slot.attachment];
      },
    );
  }

  /** A template's line is "usual": it is for every bone of that kind, however many the rig has, and faces left. */
  key(line, text, isUsual) {
    if (line === 'events') {
      this.events = readKeys(text, this.duration).map(({ time, words: [name, ...rest] }) => ({
        time,
        name,
        text: rest.join(' '),
      }));
      return;
    }
    const [, target, property] = line.match(/^(.*)\.(\w+)$/) ?? [];
    if (['alpha', 'color', 'show'].includes(property)) {
      const wanted = new RegExp(`^${target.replaceAll('*', '.*')}$`);
      const slots = this.rig.slots.filter(({ name }) => (isUsual ? name === target : wanted.test(name)));
      if (!slots.length && !isUsual) throw new Error('there is no such part');
      return slots.forEach((slot) => this.keySlot(slot, property, text, isUsual));
    }
    if (!BONE_CURVES[property]) throw new Error('this is nothing that can be keyed');
    const alternates = target.startsWith('~');
    const pattern = new RegExp(
      isUsual ? `^(${target.replace('~', '')})([A-Z\\d].*)?$` : `^${target.replace('~', '').replace('*', '.*')}$`,
    );
    const bones = [...this.rig.bones.values()].filter(({ name }) => pattern.test(name));
    if (!bones.length && !isUsual) throw new Error('there is no such bone');
    const mirror = isUsual && ['x', 'rotate'].includes(property) ? this.rig.mirror : 1;
    bones.forEach((bone, i) =>
      this.keyBone(bone, property, text, mirror * (isUsual ? bone.gain : 1) * (alternates && i % 2 ? -1 : 1)),
    );
  }
}

function compile(name, own, usual, rig) {
  // An animation with a duration of its own replaces the template's; one without adds to it, line by line.
  const base = own.like ? usual[own.like] : own.duration ? {} : usual[name];
  const { duration, hold, like, ...lines } = { ...base, ...own };
  let line = like ? 'like' : 'duration';
  try {
    const animation = new Animation({ duration, hold }, rig);
    for (line of Object.keys(lines)) for (const text of [lines[line]].flat()) animation.key(line, text, !(line in own));
    return { duration, bones: animation.bones, slots: animation.slots, events: animation.events };
  } catch (error) {
    throw new Error(`animation "${name}", ${line}: ${error.message}`);
  }
}

/** `rig` has the bones, the slots, the figure's height, the units to one of the drawing's, and -1 as mirror if it faces right. */
export function compileAnimations(own, usual, rig) {
  const names = Object.keys({ ...usual, ...own });
  return Object.fromEntries(names.map((name) => [name, compile(name, own[name] ?? {}, usual, rig)]));
}
