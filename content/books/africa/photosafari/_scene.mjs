import { LAYERS, PINS } from './_safari.mjs';

const place = ({ hide, show, type }) =>
  `<animalposition hideleft="${hide[0]}" hidetop="${hide[1]}" showleft="${show[0]}" showtop="${show[1]}"${type ? ` type="${type}"` : ''}/>`;

const layer = ({ file, top, scale, animals, places }) => `
  <gamelayer scale="${scale}" animals="${animals.join(',')}">
    <background left="666" top="${(top + 960) / 2}" width="1332" height="${960 - top}">{{id}}/${file}</background>
    <animalpositions>${places.map(place).join('')}</animalpositions>
  </gamelayer>`;

export default () => `
  <part name="page/page">
    <part name="page/game" gamemodule="nature.photosafari" rewardid="leon" iterations="5">
      <gamelayers>${LAYERS.map(layer).join('')}</gamelayers>
      <wanted fromdevicetop="200" fromdeviceleft="100" width="175" height="175" icon="118">{{id}}/animaltofindbg.png</wanted>
      <photobg width="290" height="340">{{id}}/photobg.png</photobg>
      <photopositions>${PINS.map(({ x, y, scale }) => `<position x="${x}" y="${y}" scale="${scale}"/>`).join('')}</photopositions>
      <puzzles>
        <puzzle minexposuretime="2200" maxexposuretime="3200" mincreationtime="700" maxcreationtime="1400"/>
      </puzzles>
      <part name="page/sounds" common="camera completed"/>
    </part>
    <part name="page/progressbar" left="408" xscale="0.75" yscale="0.75"/>
  </part>`;
