// Finished jobs and their files, kept by what went into them. Every write is a rename, so an
// interrupted build leaves nothing half-written, and several builds can share the cache at once.
import { randomUUID } from 'node:crypto';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { digest, toolsRoot } from './content.js';

export function writeWhole(file, bytes) {
  fs.mkdirSync(path.dirname(file), { recursive: true });
  const temporary = `${file}.${randomUUID()}.tmp`;
  fs.writeFileSync(temporary, bytes);
  fs.renameSync(temporary, file);
}

/** The relative imports of a module's text. */
export const importsOf = (code) => [...code.matchAll(/from '(\.\.?\/[^']+)'/g)].map((match) => match[1]);

/** Changes with a module, with any of ours that it imports, and with the package versions. */
export function codeHash(file) {
  const texts = new Map();
  const visit = (module) => {
    if (texts.has(module)) return;
    texts.set(module, fs.readFileSync(module, 'utf8'));
    for (const name of importsOf(texts.get(module))) visit(path.resolve(path.dirname(module), name));
  };
  visit(file);
  visit(path.join(toolsRoot, 'package.json'));
  return digest([...texts.values()].join());
}

export class Cache {
  root =
    process.env.FROSTFIN_CACHE ??
    path.join(process.env.XDG_CACHE_HOME ?? path.join(os.homedir(), '.cache'), 'frostfin-content');

  blob(hash) {
    return path.join(this.root, 'files', hash.slice(0, 2), hash);
  }

  /** An earlier result of the job whose sources are all as they are now. */
  find(key, content) {
    const folder = path.join(this.root, 'jobs', key);
    if (!fs.existsSync(folder)) return undefined;
    return fs
      .readdirSync(folder)
      .filter((name) => name.endsWith('.json'))
      .map((name) => JSON.parse(fs.readFileSync(path.join(folder, name), 'utf8')))
      .find(
        ({ read, files }) =>
          read.every(([source, hash]) => content.hashOf(source) === hash) &&
          Object.values(files).every((hash) => fs.existsSync(this.blob(hash))),
      );
  }

  store(key, made, content) {
    const result = { read: [...content.seen], named: content.named, files: {} };
    for (const [file, bytes] of Object.entries(made)) {
      result.files[file] = digest(bytes);
      writeWhole(this.blob(result.files[file]), bytes);
    }
    writeWhole(path.join(this.root, 'jobs', key, `${digest(JSON.stringify(result.read))}.json`), JSON.stringify(result));
    return result;
  }
}
