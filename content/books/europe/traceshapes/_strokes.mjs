// The one description of every shape that can be traced: its strokes, in tracing order. The checkpoints, the
// mask, the outline that the child sees and the finished picture are all drawn from it, so they always agree.
// Units are those of the page, from the middle of the shape's box, y downwards; an angle of 90 points down.

export const STROKE = 50; // the finger's trace
export const MASK = 132; // where the finger may go, wider than the trace
export const TRACK = 116; // the outline that the child sees, a little inside the mask
export const SPACING = 68; // between checkpoints, at most

const T = -220, B = 220;

const L = (x0, y0, x1, y1) => ({ kind: 'line', from: [x0, y0], to: [x1, y1] });
/** An arc of an ellipse from one angle to another, either way round. */
const A = (cx, cy, rx, ry, a0, a1) => ({ kind: 'arc', cx, cy, rx, ry, a0, a1 });
const Q = (x0, y0, cx, cy, x1, y1) => ({ kind: 'curve', from: [x0, y0], via: [cx, cy], to: [x1, y1] });
/** Any curve, given as a function of t from 0 to 1. */
const F = (at, length) => ({ kind: 'function', at, length });

/** Letters and figures are drawn a little smaller than their numbers say, to fit their box with the mask. */
const LETTER_SCALE = 0.94;
const scaled = (segment, k) => {
  const point = ([x, y]) => [x * k, y * k];
  if (segment.kind === 'line') return { ...segment, from: point(segment.from), to: point(segment.to) };
  if (segment.kind === 'curve') return { ...segment, from: point(segment.from), via: point(segment.via), to: point(segment.to) };
  return { ...segment, cx: segment.cx * k, cy: segment.cy * k, rx: segment.rx * k, ry: segment.ry * k };
};
const letter = (strokes) => ({ width: 480, height: 560, strokes: strokes.map((stroke) => stroke.map((segment) => scaled(segment, LETTER_SCALE))) });

export const SHAPES = {
  A: letter([[L(0, T, -150, B)], [L(0, T, 150, B)], [L(-88, 60, 88, 60)]]),
  B: letter([[L(-120, T, -120, B)], [L(-120, T, 20, T), A(20, -110, 110, 110, -90, 90), L(20, 0, -120, 0)],
    [L(-120, 0, 30, 0), A(30, 110, 110, 110, -90, 90), L(30, B, -120, B)]]),
  C: letter([[A(0, 0, 150, 220, -40, -320)]]),
  D: letter([[L(-120, T, -120, B)], [L(-120, T, -20, T), A(-20, 0, 160, 220, -90, 90), L(-20, B, -120, B)]]),
  E: letter([[L(-110, T, -110, B)], [L(-110, T, 120, T)], [L(-110, 0, 80, 0)], [L(-110, B, 120, B)]]),
  F: letter([[L(-110, T, -110, B)], [L(-110, T, 120, T)], [L(-110, 0, 80, 0)]]),
  G: letter([[A(0, 0, 150, 220, -40, -360)], [L(30, 10, 150, 10)]]),
  H: letter([[L(-130, T, -130, B)], [L(130, T, 130, B)], [L(-130, 0, 130, 0)]]),
  I: letter([[L(0, T, 0, B)], [L(-90, T, 90, T)], [L(-90, B, 90, B)]]),
  J: letter([[L(80, T, 80, 90), A(-20, 90, 100, 130, 0, 180)]]),
  K: letter([[L(-110, T, -110, B)], [L(120, T, -110, 20)], [L(-50, -40, 130, B)]]),
  L: letter([[L(-100, T, -100, B), L(-100, B, 120, B)]]),
  M: letter([[L(-140, B, -140, T)], [L(-140, T, 0, 60), L(0, 60, 140, T)], [L(140, T, 140, B)]]),
  N: letter([[L(-130, B, -130, T)], [L(-130, T, 130, B)], [L(130, B, 130, T)]]),
  O: letter([[A(0, 0, 150, 220, -90, -440)]]),
  P: letter([[L(-110, T, -110, B)], [L(-110, T, 10, T), A(10, -110, 110, 110, -90, 90), L(10, 0, -110, 0)]]),
  Q: letter([[A(0, 0, 150, 220, -90, -440)], [L(40, 100, 150, B)]]),
  R: letter([[L(-110, T, -110, B)], [L(-110, T, 10, T), A(10, -110, 110, 110, -90, 90), L(10, 0, -110, 0)],
    [L(0, 0, 130, B)]]),
  S: letter([[A(0, -110, 130, 110, -30, -270), A(0, 110, 130, 110, -90, 150)]]),
  T: letter([[L(-140, T, 140, T)], [L(0, T, 0, B)]]),
  U: letter([[L(-130, T, -130, 80), A(0, 80, 130, 140, 180, 0), L(130, 80, 130, T)]]),
  V: letter([[L(-140, T, 0, B), L(0, B, 140, T)]]),
  W: letter([[L(-150, T, -75, B), L(-75, B, 0, -60), L(0, -60, 75, B), L(75, B, 150, T)]]),
  X: letter([[L(-140, T, 140, B)], [L(140, T, -140, B)]]),
  Y: letter([[L(-140, T, 0, 0)], [L(140, T, 0, 0)], [L(0, 0, 0, B)]]),
  Z: letter([[L(-130, T, 130, T), L(130, T, -130, B), L(-130, B, 130, B)]]),

  0: letter([[A(0, 0, 130, 220, -90, -440)]]),
  1: letter([[L(-70, -140, 20, T), L(20, T, 20, B)]]),
  2: letter([[A(0, -100, 120, 120, -170, 20), L(113, -59, -130, B), L(-130, B, 140, B)]]),
  3: letter([[A(0, -110, 120, 110, -160, 90), A(0, 110, 130, 110, -90, 160)]]),
  4: letter([[L(50, T, -140, 80), L(-140, 80, 140, 80)], [L(60, -100, 60, B)]]),
  5: letter([[L(110, T, -90, T), L(-90, T, -100, -20), A(0, 90, 130, 130, -130, 150)]]),
  6: letter([[Q(100, T, -130, -160, -125, 90), A(0, 90, 125, 130, 180, -170)]]),
  7: letter([[L(-130, T, 130, T), L(130, T, -40, B)]]),
  8: letter([[A(0, -110, 100, 110, -90, -270), A(0, 110, 125, 110, -90, 270), A(0, -110, 100, 110, 90, -90)]]),
  9: letter([[A(0, -100, 120, 120, -10, -360), L(120, -100, 90, B)]]),

  fish: {
    width: 620, height: 480, animal: 'pez',
    strokes: [[Q(-250, 0, -70, -230, 130, -25), L(130, -25, 250, -140), L(250, -140, 250, 140), L(250, 140, 130, 25),
      Q(130, 25, -70, 230, -250, 0)]],
  },
  snail: {
    width: 620, height: 500, animal: 'snail',
    strokes: [
      [F((t) => { const a = toRad(400 * t - 90), r = 35 + 125 * t; return [40 + r * Math.cos(a), -30 + r * Math.sin(a)]; }, 800)],
      [L(-260, 170, 250, 170)],
    ],
  },
  snake: {
    width: 640, height: 440,
    strokes: [[F((t) => [-250 + 500 * t, 120 * Math.sin(toRad(540 * t))], 900)]],
  },
};

function toRad(degrees) {
  return (degrees * Math.PI) / 180;
}

/** Points along one segment, close enough for a smooth picture. */
function sample(segment, steps) {
  const points = [];
  for (let i = 0; i <= steps; i++) {
    const t = i / steps;
    if (segment.kind === 'line') {
      const [x0, y0] = segment.from, [x1, y1] = segment.to;
      points.push([x0 + (x1 - x0) * t, y0 + (y1 - y0) * t]);
    } else if (segment.kind === 'arc') {
      const a = toRad(segment.a0 + (segment.a1 - segment.a0) * t);
      points.push([segment.cx + segment.rx * Math.cos(a), segment.cy + segment.ry * Math.sin(a)]);
    } else if (segment.kind === 'curve') {
      const [x0, y0] = segment.from, [cx, cy] = segment.via, [x1, y1] = segment.to, u = 1 - t;
      points.push([u * u * x0 + 2 * u * t * cx + t * t * x1, u * u * y0 + 2 * u * t * cy + t * t * y1]);
    } else {
      points.push(segment.at(t));
    }
  }
  return points;
}

const lengthOf = (points) => points.slice(1).reduce((sum, [x, y], i) => sum + Math.hypot(x - points[i][0], y - points[i][1]), 0);

/** The dense outline of a stroke, each segment in turn. */
export function strokeLine(stroke) {
  return stroke.flatMap((segment, i) => sample(segment, 200).slice(i === 0 ? 0 : 1));
}

/** Checkpoints at even steps of at most SPACING along each segment, with one at every corner. */
export function checkpoints(stroke) {
  const points = [];
  stroke.forEach((segment, i) => {
    const dense = sample(segment, 400);
    const total = lengthOf(dense);
    const count = Math.max(1, Math.ceil(total / SPACING));
    let walked = 0, next = 0;
    for (let k = 0; k < dense.length; k++) {
      if (k > 0) walked += Math.hypot(dense[k][0] - dense[k - 1][0], dense[k][1] - dense[k - 1][1]);
      if (walked >= (next * total) / count - 1e-6 || k === dense.length - 1) {
        if (!(i > 0 && next === 0)) points.push(dense[k]);
        next++;
        if (next > count) break;
      }
    }
  });
  return points.map(([x, y]) => ({ x: Math.round(x * 10) / 10, y: Math.round(y * 10) / 10 }));
}

export const pathOf = (stroke) => `M${strokeLine(stroke).map(([x, y]) => `${x.toFixed(1)} ${y.toFixed(1)}`).join(' L')}`;
