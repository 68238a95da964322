// Gathers every strings.yaml (English text: its other five languages) into resource/strings.lan.
import { ContentError, translated } from './lib/content.js';
import { element } from './lib/template.js';
import { translations, writeXml } from './lib/xml.js';

export function plan(sources) {
  const lists = sources.filter((source) => /(^|\/)strings\.yaml$/.test(source));
  return lists.length ? [{ source: lists[0], lists }] : [];
}

export function make({ lists }, content) {
  const homes = new Map();
  const strings = lists.flatMap((source) =>
    Object.entries(content.yaml(source)).map(([key, texts]) => {
      if (homes.has(key)) throw new ContentError(source, `"${key}" is already translated in ${homes.get(key)}`);
      homes.set(key, source);
      const all = translations(translated({ en: key, ...texts }, source, `"${key}"`));
      return element('string', {}, [element('original', {}, [key]), element('translations', {}, all)]);
    }),
  );
  return { 'resource/strings.lan': writeXml(element('strings', { originallanguage: 'en' }, strings)) };
}
