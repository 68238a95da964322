// Each picture three times: to be cut, as it celebrates being finished, and small for the chooser.
const places = ['beach', 'reef', 'savanna', 'farm', 'ice'];

const picture = (place, width, height, extra = '') =>
  `<svg width="${width}" height="${height}" viewBox="0 0 1332 942" preserveAspectRatio="xMidYMid slice">
     <part name="./_${place}"/>${extra}
   </svg>`;

export default () =>
  Object.fromEntries(
    places.flatMap((place, i) => [
      [`scene${i + 1}.jpg`, picture(place, 960, 679)],
      [`scene${i + 1}_ok.jpg`, picture(place, 960, 679, '<part name="./_party"/>')],
      [`thumbs/scene${i + 1}.jpg`, picture(place, 332, 235)],
    ]),
  );
