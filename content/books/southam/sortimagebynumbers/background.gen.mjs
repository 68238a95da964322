import { PICTURE } from './_strips.mjs';

// A clearing in the forest at dusk, where a wooden board holds the picture that is to be put together.
export default () => ({
  'background.jpg': `
    <svg width="1332" height="960">
      <part name="scenery/rainforest" time="sunset" flip="true" foreground="false"/>
      <part name="kit/shadow" x="${PICTURE.x}" y="${PICTURE.y + PICTURE.height / 2 + 40}" width="980" height="50"/>
      <part name="kit/panel" x="${PICTURE.x}" y="${PICTURE.y}" width="${PICTURE.width + 50}" height="${PICTURE.height + 50}"
            color="#8a5a2b" frame="{{wood}}" border="14" radius="28"/>
    </svg>`,
});
