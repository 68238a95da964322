// What our SVG and XML sources may hold beyond plain markup: {{expressions}}, if="...", <repeat>, and <part>,
// which places a shared piece by name. docs/content.md describes them.
import path from 'node:path';
import { DOMParser } from '@xmldom/xmldom';
import { ContentError } from './content.js';
import { helpers, seededRandom } from './helpers.js';

export const escape = (text) =>
  String(text).replaceAll('&', '&amp;').replaceAll('<', '&lt;').replaceAll('>', '&gt;').replaceAll('"', '&quot;');

/** A node is a text, { raw } for markup taken as it is, or an element. */
export const element = (name, attributes = {}, children = []) => ({ name, attributes, children });
export const elementsOf = (nodes) => nodes.filter((node) => node.name);

export function serialize(node) {
  if (typeof node === 'string') return escape(node);
  if ('raw' in node) return node.raw;
  const attributes = Object.entries(node.attributes).map(([name, value]) => ` ${name}="${escape(value)}"`);
  const inside = node.children.map(serialize).join('');
  return `<${node.name}${attributes.join('')}${inside ? `>${inside}</${node.name}>` : '/>'}`;
}

export function parse(text, source) {
  const convert = (node) =>
    node.tagName
      ? element(
          node.tagName,
          Object.fromEntries(Array.from(node.attributes, ({ name, value }) => [name, value])),
          Array.from(node.childNodes)
            .filter((child) => child.nodeType !== child.COMMENT_NODE)
            .map(convert),
        )
      : node.data;
  let fault;
  const onError = (level, message) => {
    throw (fault ??= new ContentError(source, message));
  };
  try {
    const markup = text.replace(/\{\{.*?\}\}/gs, escape);
    return convert(new DOMParser({ onError }).parseFromString(markup, 'text/xml').documentElement);
  } catch (error) {
    throw fault ?? new ContentError(source, error.message);
  }
}

const compiled = new Map();

function evaluate(code, scope) {
  try {
    if (!compiled.has(code)) compiled.set(code, new Function('scope', `with (scope) return (${code});`));
    const value = compiled.get(code)(scope.values);
    if (value === undefined || Number.isNaN(value)) throw new Error(`it gives ${value}`);
    return typeof value === 'number' ? Math.round(value * 1e4) / 1e4 : value;
  } catch (error) {
    throw new ContentError(scope.source, `{{${code}}}: ${error.message}`);
  }
}

/** A text that is a single expression keeps its value's type. */
function fill(text, scope) {
  const whole = /^\{\{((?:(?!\{\{).)*)\}\}$/s.exec(text);
  return whole ? evaluate(whole[1], scope) : text.replace(/\{\{(.*?)\}\}/gs, (_, code) => evaluate(code, scope));
}

function typed(value) {
  if (value === 'true' || value === 'false') return value === 'true';
  return typeof value === 'string' && value.trim() !== '' && !Number.isNaN(Number(value)) ? Number(value) : value;
}

export class Template {
  /**
   * `dialect` holds what differs between SVG and XML: the parts' file `ending`, how a part is copied (`instantiate`)
   * and placed (`placePart`), and its own `elements`, each a function that gives the nodes to stand in its place.
   */
  constructor(content, dialect, globals = {}) {
    this.content = content;
    this.dialect = dialect;
    this.globals = Object.assign(Object.create(helpers), { random: seededRandom(1) }, globals);
    this.parts = new Map();
    this.instances = 0;
  }

  /** The expanded root element of a source's text. */
  expandText(text, source) {
    const root = parse(text, source);
    const scope = this.scopeOf(root, {}, source);
    return elementsOf(this.expand([root], scope))[0];
  }

  /** params="color=#fff; width=200" declares a root's parameters; a default may use the ones before it. */
  scopeOf(root, given, source, slot = []) {
    const scope = { source, slot, values: Object.create(this.globals) };
    for (const declaration of (root.attributes.params ?? '').split(';').filter((text) => text.trim())) {
      const [, name, fallback] = /^\s*(\w+)\s*(?:=\s*(.*?))?\s*$/s.exec(declaration) ?? [];
      if (!(name in given) && fallback === undefined) throw new ContentError(source, `needs a value for "${name}"`);
      scope.values[name] = typed(name in given ? given[name] : fill(fallback, scope));
      delete given[name];
    }
    return scope;
  }

  expand(nodes, scope) {
    return nodes.flatMap((node) => {
      if (typeof node === 'string') return [String(fill(node, scope))];
      const { if: condition, params, ...written } = node.attributes;
      if (condition !== undefined && !typed(fill(condition, scope))) return [];
      const attributes = Object.fromEntries(Object.entries(written).map(([name, text]) => [name, fill(text, scope)]));
      if (node.name === 'slot') return scope.slot;
      if (node.name === 'repeat') return this.repeat(node, attributes, scope);
      const expanded = element(node.name, attributes, this.expand(node.children, scope));
      if (node.name === 'part') return this.part(expanded, scope);
      const special = Object.hasOwn(this.dialect.elements, node.name) && this.dialect.elements[node.name];
      return special ? special(expanded, scope.source, this) : [expanded];
    });
  }

  repeat(node, { count, each, as = 'item' }, scope) {
    const items = each === undefined ? Array.from({ length: Number(count) }, (_, i) => i) : each;
    return (typeof items === 'string' ? items.trim().split(/\s+/).map(typed) : items).flatMap((item, i) => {
      const values = Object.assign(Object.create(scope.values), { i, [as]: item });
      return this.expand(node.children, { ...scope, values });
    });
  }

  part({ attributes: { name, ...given }, children }, scope) {
    const folder = name.startsWith('.') ? path.posix.dirname(scope.source) : name.startsWith('/') ? '.' : '_parts';
    const source = path.posix.join(folder, name + this.dialect.ending);
    if (!this.content.has(source)) throw new ContentError(scope.source, `there is no part "${name}" (${source})`);
    if (!this.parts.has(source)) this.parts.set(source, parse(this.content.text(source), source));
    const root = this.parts.get(source);
    const inner = this.scopeOf(root, given, source, children);
    const instance = this.dialect.instantiate?.(root, this) ?? root;
    return this.dialect.placePart(this.expand(instance.children, inner), given);
  }
}
