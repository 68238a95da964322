import { LANGUAGES, SEAL, SIZE, THINGS, spellingsOf } from './_objects.mjs';

export default ({ yaml }) => {
  const dictionary = yaml('../../common/dictionary.yaml');
  const items = THINGS.map((thing) => {
    const { words, name } = spellingsOf(dictionary, thing);
    const translations = LANGUAGES.map((language) => `<translation lang="${language}">${words[language]}</translation>`);
    return `<item image="{{id}}/${name}.png" width="${SIZE}" height="${SIZE}" audiofile="${name}.mp3"><text>${translations.join('')}</text></item>`;
  });
  return `
  <part name="page/page">
    <part name="page/game" gamemodule="language.chooseimageasaninja" iterations="6">
      <languages primary="en" secondary="es"/>
      <textstyle width="500" font="Nunito-Black" fontsize="72" color="{{ink}}"/>
      <objects>${items.join('')}</objects>
      <part name="page/character" animal="foca" left="${SEAL.x}" top="${SEAL.y}" scale="${SEAL.scale}"/>
      <part name="page/playbutton"/>
      <part name="page/sounds" common="throw gamewrong">
        <repeat each="1 2 3"><file id="slash{{item}}">{{id}}/slash{{item}}.mp3</file></repeat>
      </part>
    </part>
    <part name="page/progressbar"/>
  </part>`;
};
