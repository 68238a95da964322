// XML files other than the scenes of games: screens, popups, catalogues.
import { expandXml, writeXml } from './lib/xml.js';

export const plan = (sources) =>
  sources.filter((source) => source.endsWith('.xml') && !source.endsWith('/scene.xml')).map((source) => ({ source }));

export const make = ({ source }, content) => ({ [source]: writeXml(expandXml(content, source)) });
