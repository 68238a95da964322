// The resource directory, and beside it the index of what the build has put there.
import fs from 'node:fs';
import path from 'node:path';
import { writeWhole } from './cache.js';

export class Output {
  constructor(root) {
    this.root = root;
    this.indexFile = `${root}.index.json`;
    this.index = fs.existsSync(this.indexFile) ? JSON.parse(fs.readFileSync(this.indexFile, 'utf8')) : { files: {} };
  }

  has(file) {
    return fs.existsSync(path.join(this.root, file));
  }

  isCurrent(state) {
    return this.index.state === state && Object.keys(this.index.files).every((file) => this.has(file));
  }

  /** `state` vouches for the whole directory; `prune` removes what is no longer made. */
  update(files, cache, { prune, state }) {
    const held = this.index.files;
    const changed = [...files].filter(([file, hash]) => held[file] !== hash || !this.has(file));
    // Should the build be cut short here, the index must not vouch for the files being replaced.
    for (const [file] of changed) held[file] = null;
    this.save(null);

    for (const [file, hash] of changed) {
      writeWhole(path.join(this.root, file), fs.readFileSync(cache.blob(hash)));
      held[file] = hash;
    }
    for (const file of prune ? Object.keys(held).filter((name) => !files.has(name)) : []) {
      fs.rmSync(path.join(this.root, file), { force: true });
      delete held[file];
    }
    this.save(state);
  }

  save(state) {
    writeWhole(this.indexFile, JSON.stringify({ state, files: this.index.files }));
  }
}
