// The source tree as builders see it. It remembers what a job read, which is how the build knows when to run it again.
import { createHash } from 'node:crypto';
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import YAML from 'yaml';

export const toolsRoot = path.resolve(fileURLToPath(import.meta.url), '../..');
export const projectRoot = path.resolve(toolsRoot, '../..');
export const languages = ['en', 'es', 'pt', 'it', 'de', 'ru'];

export const digest = (bytes) => createHash('sha1').update(bytes).digest('hex');

/** A fault in a source file. */
export class ContentError extends Error {
  constructor(source, message) {
    super(`${source}: ${message}`);
  }
}

export const describe = (error, source) => (error instanceof ContentError ? '' : `${source}: `) + error.message;

/** Returns { en, es, ... } once every language has a text. */
export function translated(texts, source, what) {
  const missing = languages.filter((language) => !String(texts?.[language] ?? '').trim());
  if (missing.length) throw new ContentError(source, `${what} has no translation in ${missing.join(', ')}`);
  return Object.fromEntries(languages.map((language) => [language, String(texts[language])]));
}

export class Content {
  /** The hash of each file asked for; null for one that is not there. */
  seen = new Map();
  /** [file name, the source that names it] */
  named = [];

  constructor(root) {
    this.root = root;
  }

  list(folder = '') {
    return fs
      .readdirSync(path.join(this.root, folder), { withFileTypes: true })
      .flatMap((entry) => {
        const source = path.posix.join(folder, entry.name);
        return entry.isDirectory() ? this.list(source) : [source];
      })
      .sort();
  }

  hashOf(source) {
    if (!this.seen.has(source)) {
      const file = path.join(this.root, source);
      this.seen.set(source, fs.existsSync(file) ? digest(fs.readFileSync(file)) : null);
    }
    return this.seen.get(source);
  }

  has(source) {
    return this.hashOf(source) !== null;
  }

  bytes(source) {
    if (!this.has(source)) throw new Error(`there is no file ${source}`);
    return fs.readFileSync(path.join(this.root, source));
  }

  text(source) {
    return this.bytes(source).toString('utf8');
  }

  yaml(source) {
    const text = this.text(source);
    try {
      return YAML.parse(text, { merge: true, maxAliasCount: -1 }) ?? {};
    } catch (error) {
      throw new ContentError(source, error.message);
    }
  }

  /** The build fails unless something makes a file whose path ends in this name. */
  expect(name, source) {
    this.named.push([name, source]);
  }
}
