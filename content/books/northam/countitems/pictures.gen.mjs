// Each kind's picture, standing on its shadow or, for what flies, with none.
import { SETS, SIZE } from './_things.mjs';

const picture = ({ name, aloft }) => `
  <svg width="${SIZE * 2}" height="${SIZE * 2}" viewBox="${-SIZE / 2} ${-SIZE / 2} ${SIZE} ${SIZE}">
    ${aloft ? '' : `<ellipse cx="0" cy="${SIZE / 2 - 8}" rx="${SIZE * 0.36}" ry="7" fill="#2f5a2a" opacity=".3"/>`}
    <stock name="${name}" x="0" y="${SIZE / 2 - 6}" size="${SIZE - 10}" anchor="bottom"/>
  </svg>`;

export default () => ({
  ...Object.fromEntries(SETS.map((set) => [`${set.name}.png`, picture(set)])),
  'numberbutton.png': `<svg width="300" height="300" viewBox="-75 -75 150 150"><part name="kit/roundbutton" color="{{blue}}" scale="1.45"/></svg>`,
});
