// The fruit, each on its own soft shadow, and the beam with its two pans, which turns about the middle of its foot.
import { BEAM, KINDS, SIZE } from './_board.mjs';

const fruit = (name) => `
  <svg width="${SIZE * 2}" height="${SIZE * 2}" viewBox="${-SIZE / 2} ${-SIZE / 2} ${SIZE} ${SIZE}">
    <ellipse cx="0" cy="${SIZE / 2 - 7}" rx="${SIZE * 0.34}" ry="6" fill="#5a3a1a" opacity=".25"/>
    <stock name="${name}" x="0" y="${SIZE / 2 - 5}" size="${SIZE - 8}" anchor="bottom"/>
  </svg>`;

const { width: w, height: h, pan, panTop, panWidth } = BEAM;
const panAt = (x) => `
  <path d="M${x - panWidth / 2} ${panTop + h / 2}h${panWidth}l-26 36h${-(panWidth - 52)}Z" fill="{{darker(yellow, .25)}}"/>
  <rect x="${x - panWidth / 2 - 6}" y="${panTop + h / 2 - 12}" width="${panWidth + 12}" height="20" rx="10" fill="{{yellow}}"/>
  <rect x="${x - 12}" y="${panTop + h / 2 + 30}" width="24" height="${-panTop - 62}" rx="8" fill="{{darker(wood, .2)}}"/>`;

const beam = `
  <svg width="${w * 2}" height="${h * 2}" viewBox="${-w / 2} ${-h / 2} ${w} ${h}">
    ${panAt(-pan)}${panAt(pan)}
    <rect x="${-w / 2 + 20}" y="${h / 2 - 46}" width="${w - 40}" height="34" rx="17" fill="{{darker(wood, .15)}}"/>
    <rect x="${-w / 2 + 20}" y="${h / 2 - 52}" width="${w - 40}" height="26" rx="13" fill="{{wood}}"/>
    <circle cx="0" cy="${h / 2 - 30}" r="28" fill="{{darker(wood, .3)}}"/>
    <circle cx="0" cy="${h / 2 - 30}" r="14" fill="{{yellow}}"/>
  </svg>`;

export default () => ({
  ...Object.fromEntries(KINDS.map((kind) => [`${kind}.png`, fruit(kind)])),
  'beam.png': beam,
});
