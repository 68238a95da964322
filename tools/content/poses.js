// Shows a rig without the app: its pivots and regions on a grid, and a row of poses for each animation.
//   node poses.js OUT.png NAME.rig.yaml [--skin SKIN] [ANIMATION...]
import fs from 'node:fs';
import path from 'node:path';
import { parseArgs } from 'node:util';
import { Content, projectRoot } from './lib/content.js';
import { readRig } from './rigs.js';
import { previewRig } from './rigs/preview.js';

const { values, positionals } = parseArgs({ options: { skin: { type: 'string' } }, allowPositionals: true });
const [out, file, ...named] = positionals;
const content = new Content(path.join(projectRoot, 'content'));
const rig = readRig(path.relative(content.root, file), content);
fs.writeFileSync(out, await previewRig(rig, { skin: values.skin, animations: named.length ? named : undefined }));
