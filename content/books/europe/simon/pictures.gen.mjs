import { PADS } from './_pads.mjs';

const pad = ({ color, flower }, lit) =>
  `<svg width="480" height="480" viewBox="-120 -120 240 240"><part name="./_pad" color="${color}" flower="${flower}" lit="${lit}"/></svg>`;

export default () =>
  Object.fromEntries(PADS.flatMap((each) => [[`${each.name}.png`, pad(each, false)], [`${each.name}lit.png`, pad(each, true)]]));
