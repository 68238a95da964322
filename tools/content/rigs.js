// name.rig.yaml, with its drawing _name.svg or a stock picture, makes name.json, name.atlas and name.page.png.
import path from 'node:path';
import { expandSvg } from './lib/svg.js';
import { compileRig } from './rigs/compile.js';

const { basename, dirname, join } = path.posix;
const ending = '.rig.yaml';

export const plan = (sources) => sources.filter((source) => source.endsWith(ending)).map((source) => ({ source }));

export function readRig(source, content) {
  const rig = content.yaml(source);
  const svg = rig.stock
    ? expandSvg(
        content,
        source,
        `<svg viewBox="0 0 128 128"><stock id="body" name="${rig.stock}" x="64" y="64"/></svg>`,
      )
    : expandSvg(content, join(dirname(source), rig.drawing ?? `_${basename(source, ending)}.svg`));
  return compileRig(rig, svg, rig.template && content.yaml(`_parts/rig/${rig.template}.yaml`));
}

export async function make({ source }, content) {
  const { skeleton, regions, page } = readRig(source, content);
  const stem = source.slice(0, -ending.length);
  const pageFile = `${stem}.page.png`;
  return {
    [`${stem}.json`]: JSON.stringify(skeleton),
    [`${stem}.atlas`]: JSON.stringify({ page: basename(pageFile), regions }),
    [pageFile]: await page.png(),
  };
}
