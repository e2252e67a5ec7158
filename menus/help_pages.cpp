/*
 * Supplies the notes window's page texts and the about page's details. Pages before the about page
 * come from three tables, English, French and German, written as raw strings with one source line
 * per printed line; lines picks the table for the language and splits the chosen page into its
 * lines. The about page is built from a single About object, the same for every language, which
 * also holds the maker's web page for each of the four interface languages. makerPage looks one
 * up, and shownAddress turns it into the shorter form the notes window prints under the flags.
 */
#include "menus/help_pages.h"

namespace helppages {
namespace {
// Pages 0 to 10, one line per printed line.
const char* const English[AboutPage] = {
    // 0
    R"page(
Welcome to Pindlewick! Fastfinger, Matchmaker, Three in a Row and
Guess what! are played with the same 78 sets of words and pictures,
from Adjectives to Zoo, or with sets of your own ("Creating files" in
the Topics menu). Two people play each other, or one person plays the
computer at three levels: Beginner, Intermediate or Expert (Options).

Millionaire, Hangman and Jigsaw are for one player: the computer picks
the topics and the words at random from all 78 sets.

On a projector or a big screen, right-click the menu (or press the
Menu key) and choose "Large windows": from the next start every
window is as large as the screen allows.)page",
    // 1
    R"page(
"Fastfinger"

Two cards, each a picture with its word, are dealt in turn on the left
and on the right. Each player has a letter key of their own, chosen
with the names.

Both players start with 25 points, and each new card puts one point
into the pot. When the two cards match, be the first to press your key:
the pot is yours! Press when they differ, and the pot goes to the other
player.

Whoever holds all 50 points wins. Pause stops the cards for a while,
and Options change their speed.)page",
    // 2
    R"page(
"Matchmaker"

Eighteen boxes hide nine pairs of pictures. Take turns to open two
boxes; as each picture appears, you hear its word.

Two boxes with the same picture are a pair: you score a point, the
boxes take your colour and you have another go. If the pictures differ,
they are covered again and it is the other player's turn.

When all nine pairs are found, the player with more pairs wins. The
computer's level decides how well it remembers the boxes it has seen.)page",
    // 3
    R"page(
"Three in a row"

Nine pictures lie in three rows of three, and their nine words are listed
underneath. Take turns to claim a picture by clicking its word: you
hear the word, and the picture becomes a square in your colour, blue
or red.

The first player with three squares in a line (across, down or corner to
corner) wins. When all nine are taken without a line, nobody wins.

A word leaves the list once it is used. To keep used words in the list,
choose "Keep used words" in Options.)page",
    // 4
    R"page(
"Guess what!"

The nine pictures come in a random order, one at a time, hidden
behind a question mark. The player whose turn it is types the word for
the hidden picture and presses Enter. If the word begins with "a" or
"an", that part is already filled in.

The picture is then uncovered and the word spoken. A right answer
scores one point; a wrong one sends the picture to the back of the
queue. Press Next for the next turn.

The player with more points wins. Options can hide the list of words,
for a harder game, and show a keyboard on the screen.)page",
    // 5
    R"page(
"Millionaire"

The computer picks a picture from one of the 78 topics and offers
four words to choose from. Click the word that names the picture, or
press 1 or 2 for the top row and 3 or 4 for the bottom row.

Every right answer takes you one step up the money ladder, from
£100 at the bottom all the way to the top. Answer all fifteen
questions correctly and you will win £1 million (only pretend !)

One wrong answer ends the game, and you keep the money you had
reached. There is no audience to ask and no friend to phone!)page",
    // 6
    R"page(
"Hangman"

The traditional game, with words from any of the 78 topics. You see
the name of the topic and a dash for every letter of the word.

Guess letters by clicking them or typing them; each letter is spoken
as you choose it. A right letter is filled in wherever it comes in the
word. A wrong one adds to the drawing, and the eighth wrong letter
hangs the man.

Fill in the whole word to win. Then you see the picture and hear the
word. Options choose capital or small letters.)page",
    // 7
    R"page(
"Jigsaw"

Name the picture while as little of it as possible can be seen! A
random picture from one of the 78 topics is hidden under twelve jigsaw
pieces, two of which are already removed. Type its word and press
Enter: each wrong guess takes away one more piece. The first guess
scores 10 points, the second 9, and so on. A game has ten pictures.

Sound Effects
Bleeps, cheers, etc. can be turned off (and on) by clicking here:)page",
    // 8
    R"page(
Creating your own user files:

The first four games can be played with your own words and pictures.
The easy way is the word-list maker: "Make a list" in the topic list,
or the button above. Type the words, give each a picture and record
your voice, then save: it names and numbers every file for you.

By hand: write a plain text file of nine words or more, one on each
line, named for example "Filename.txt". A blank line counts as a word,
and a comma splits a line into two. A list may hold up to 101 words.
Nine are drawn at random when you open the file, and the games keep
them until you choose words again. The next pages tell the rest.)page",
    // 9
    R"page(
Next come the pictures: one for each word, in the same folder as the
text file. Make them JPEG pictures of 250 x 180 pixels.

Name each picture after the text file, adding the number of its word,
counted from 0 at the top of the list: "Filename0.jpg" for the first
word, "Filename1.jpg" for the second, and so on up to "Filename8.jpg".
A longer list needs a picture for every word. A blank line and each
word after a comma have a number of their own.

Write the names exactly as the text file is named: capital and small
letters count, so "filename0.jpg" is not found for "Filename.txt".)page",
    // 10
    R"page(
If you like, add a recording of each word: WAV files named the same
way, "Filename0.wav" and so on; a word without one is silent. You can
also regroup the program's own pictures and recordings into new sets:
copy them from its folders Pictures and Sounds and rename them.

To play, start one of the first four games, click "Other" at the end of
the topic list and open your text file. "Picture(s) not found !" means
that a picture of one of the nine words drawn is missing or unreadable;
"Invalid file !" means fewer than 9 or more than 101 words.

Before a lesson, "pindlewick --check Filename.txt" typed in a terminal
lists every missing or faulty picture or recording and every word too
long for a game, each with its number.)page",
};

// The French pages, in the same order and under the same indexes as the English ones, so page 3 is
// Three in a Row in both. The games' names and the quoted on-screen labels stay in English, as the
// notes window's menu entries and check box are captioned in English.
const char* const French[AboutPage] = {
    // 0
    R"page(
Bienvenue dans Pindlewick ! Fastfinger, Matchmaker, Three in a Row
et Guess what! se jouent avec les mêmes 78 séries de mots et d'images,
d'Adjectives à Zoo, ou avec vos propres séries (« Creating files »
dans le menu Topics). Deux personnes jouent l'une contre l'autre, ou
une personne contre l'ordinateur, à trois niveaux (voir Options).

Millionaire, Hangman et Jigsaw se jouent seul : l'ordinateur choisit
au hasard les thèmes et les mots parmi les 78 séries.

Sur un projecteur ou un grand écran, cliquez avec le bouton droit
sur le menu (ou touche Menu) et choisissez « Large windows » : au
prochain démarrage, chaque fenêtre sera aussi grande que l'écran.)page",
    // 1
    R"page(
"Fastfinger"

Deux cartes, chacune une image avec son mot, sont distribuées tour à
tour à gauche et à droite. Chaque joueur a sa propre touche, une
lettre choisie en même temps que les noms.

Chacun commence avec 25 points, et chaque nouvelle carte met un
point dans le pot. Quand les deux cartes sont pareilles, soyez le
premier à appuyer sur votre touche : le pot est à vous ! Si vous
appuyez quand elles diffèrent, le pot va à l'autre joueur.

Celui qui réunit les 50 points gagne. Pause arrête les cartes un
moment, et Options règle leur vitesse.)page",
    // 2
    R"page(
"Matchmaker"

Dix-huit cases cachent neuf paires d'images. À tour de rôle, ouvrez
deux cases ; chaque fois qu'une image apparaît, on entend son mot.

Deux cases avec la même image forment une paire : vous marquez
un point, les cases prennent votre couleur et vous rejouez. Si les
images diffèrent, elles sont recouvertes et c'est au tour de l'autre
joueur.

Quand les neuf paires sont trouvées, le joueur qui en a le plus gagne.
Plus le niveau de l'ordinateur est élevé, mieux il se souvient des
cases déjà vues.)page",
    // 3
    R"page(
"Three in a row"

Neuf images sont posées en trois rangées de trois, et leurs neuf mots
sont écrits en dessous. À tour de rôle, prenez une image en cliquant
sur son mot : vous entendez le mot, et l'image devient un carré de
votre couleur, bleu ou rouge.

Le premier qui aligne trois carrés (en ligne, en colonne ou en
diagonale) gagne. Si les neuf sont pris sans alignement, personne ne
gagne.

Un mot utilisé quitte la liste. Pour garder les mots utilisés, choisissez
« Keep used words » dans Options.)page",
    // 4
    R"page(
"Guess what!"

Les neuf images arrivent une à une, dans un ordre aléatoire,
cachées derrière un point d'interrogation. Le joueur dont c'est le tour
tape le mot de l'image cachée et appuie sur Entrée. Si le mot
commence par « a » ou « an », ce début est déjà écrit.

L'image est alors découverte et le mot prononcé. Une bonne réponse
vaut un point ; une image mal nommée revient plus tard. Cliquez sur
Next pour le tour suivant.

Le joueur qui a le plus de points gagne. Dans Options, on peut cacher
la liste des mots, pour corser le jeu, et afficher un clavier à l'écran.)page",
    // 5
    R"page(
"Millionaire"

L'ordinateur choisit une image dans l'un des 78 thèmes et propose
quatre mots. Cliquez sur le mot qui correspond à l'image, ou appuyez
sur 1 ou 2 pour la rangée du haut, sur 3 ou 4 pour celle du bas.

Chaque bonne réponse vous fait monter d'une marche sur l'échelle
des gains, à partir de 100 £. Répondez correctement aux quinze
questions et vous gagnez un million de livres (pour de faux !).

Une seule erreur termine la partie, et vous gardez la somme atteinte.
Pas de public à consulter, pas d'ami à appeler : tout dépend de vous !)page",
    // 6
    R"page(
"Hangman"

Le jeu du pendu traditionnel, avec des mots pris dans les 78 thèmes.
Vous voyez le nom du thème et un tiret pour chaque lettre du mot.

Devinez les lettres en cliquant dessus ou en les tapant ; chaque lettre
est prononcée. Une bonne lettre s'inscrit partout où elle figure dans le
mot. Chaque mauvaise lettre ajoute un élément au dessin ; à la
huitième, le pendu est complet et la partie est perdue.

Trouvez le mot entier pour gagner. Vous voyez ensuite l'image et
entendez le mot. Dans Options, choisissez majuscules ou minuscules.)page",
    // 7
    R"page(
"Jigsaw"

Nommez l'image quand on en voit le moins possible ! Une image prise
au hasard dans l'un des 78 thèmes est cachée sous douze pièces de
puzzle, dont deux déjà enlevées. Tapez son mot et appuyez sur Entrée :
chaque erreur enlève une pièce de plus. Trouvée du premier coup,
l'image vaut 10 points, du deuxième 9, etc. Une partie a dix images.

Les bips, les bravos, etc. se coupent (et se remettent) en cliquant sur
la case « Sound Effects » ci-dessous :)page",
    // 8
    R"page(
Comment créer vos propres fichiers :

Les quatre premiers jeux se jouent aussi avec vos mots et images.
Le plus simple : le créateur de listes (« Make a list » dans la liste
des thèmes, ou le bouton ci-dessus). Tapez les mots, donnez une image
à chacun, enregistrez votre voix et sauvegardez : il nomme et numérote
tous les fichiers à votre place.

À la main : un fichier texte d'au moins neuf mots, un par ligne, nommé
par exemple « Filename.txt ». Une ligne vide compte pour un mot, une
virgule coupe une ligne en deux ; 101 mots au plus. Neuf sont tirés au
hasard à l'ouverture, et gardés jusqu'au prochain choix. Voir la suite.)page",
    // 9
    R"page(
Viennent ensuite les images : une pour chaque mot, dans le même
dossier que le fichier texte, au format JPEG, de 250 x 180 pixels.

Donnez à chaque image le nom du fichier texte suivi du numéro de
son mot, en comptant à partir de 0 en haut de la liste :
« Filename0.jpg » pour le premier mot, « Filename1.jpg » pour le
deuxième, et ainsi de suite jusqu'à « Filename8.jpg ». Une liste plus
longue demande une image par mot. Une ligne vide et chaque mot
après une virgule ont aussi leur numéro.

Écrivez les noms exactement comme celui du fichier texte :
majuscules et minuscules comptent.)page",
    // 10
    R"page(
Si vous le souhaitez, ajoutez un enregistrement par mot : des fichiers
WAV nommés de la même façon, « Filename0.wav », etc. ; sans lui, le
mot reste muet. Vous pouvez aussi reprendre les images et les sons du
programme : copiez-les de Pictures et Sounds, puis renommez-les.

Pour jouer, lancez l'un des quatre premiers jeux, cliquez sur « Other »
à la fin de la liste des thèmes et ouvrez votre fichier texte.
« Picture(s) not found ! » : une image des neuf mots tirés manque ou
est illisible. « Invalid file ! » : moins de 9 ou plus de 101 mots.

Avant le cours, « pindlewick --check Filename.txt » tapé dans un
terminal signale chaque image ou enregistrement manquant ou
défectueux et chaque mot trop long pour un jeu, avec son numéro.)page",
};

// The German pages, indexed like the English and French ones; lines picks this table for language
// 3.
const char* const German[AboutPage] = {
    // 0
    R"page(
Willkommen bei Pindlewick! Fastfinger, Matchmaker, Three in a Row
und Guess what! werden mit denselben 78 Sammlungen von Wörtern
und Bildern gespielt, von Adjectives bis Zoo, oder mit eigenen
(„Creating files“ im Menü Topics). Zwei Personen spielen
gegeneinander oder eine gegen den Computer, in drei Stufen (Options).

Millionaire, Hangman und Jigsaw sind für eine Person: Der Computer
wählt Themen und Wörter zufällig aus allen 78 Sammlungen.

Auf einem Beamer oder großen Bildschirm das Menü mit der rechten
Maustaste anklicken (oder die Menütaste drücken) und „Large
windows“ wählen: Ab dem nächsten Start ist jedes Fenster so groß,
wie der Bildschirm es erlaubt.)page",
    // 1
    R"page(
"Fastfinger"

Zwei Karten, jede ein Bild mit seinem Wort, werden abwechselnd links
und rechts ausgeteilt. Jeder Spieler hat eine eigene Buchstabentaste,
die zusammen mit den Namen festgelegt wird.

Beide beginnen mit 25 Punkten, und jede neue Karte legt einen Punkt
in den Topf. Zeigen beide Karten dasselbe Wort, gewinnt den Topf, wer
als Erster seine Taste drückt. Wer drückt, wenn die Karten
verschieden sind, verliert den Topf an den anderen Spieler.

Wer alle 50 Punkte hat, gewinnt. Pause hält die Karten kurz an, und
unter Options lässt sich ihr Tempo einstellen.)page",
    // 2
    R"page(
"Matchmaker"

Achtzehn Kästchen verbergen neun Bilderpaare. Abwechselnd öffnen
die Spieler zwei Kästchen; beim Aufdecken ist das Wort jedes Bildes
zu hören.

Zwei Kästchen mit demselben Bild sind ein Paar: Der Spieler bekommt
einen Punkt, die Kästchen nehmen seine Farbe an, und er ist noch
einmal dran. Sind die Bilder verschieden, werden sie wieder verdeckt,
und der andere Spieler ist an der Reihe.

Sind alle neun Paare gefunden, gewinnt, wer mehr Paare hat. Die
Stufe des Computers bestimmt, wie gut er sich Kästchen merkt.)page",
    // 3
    R"page(
"Three in a row"

Neun Bilder liegen in drei Reihen zu je drei, darunter stehen ihre
neun Wörter. Abwechselnd wählen die Spieler ein Bild, indem sie auf
sein Wort klicken: Das Wort ist zu hören, und das Bild wird zu einem
Feld in der eigenen Farbe, Blau oder Rot.

Wer zuerst drei Felder in einer Reihe hat (waagerecht, senkrecht oder
schräg), gewinnt. Sind alle neun ohne Reihe vergeben, gewinnt keiner.

Ein benutztes Wort verschwindet aus der Liste. Soll es bleiben, lässt
sich unter Options „Keep used words“ wählen.)page",
    // 4
    R"page(
"Guess what!"

Die neun Bilder kommen einzeln und in zufälliger Reihenfolge,
versteckt hinter einem Fragezeichen. Wer dran ist, tippt das Wort zum
versteckten Bild und drückt die Eingabetaste. Beginnt das Wort mit
„a“ oder „an“, ist dieser Teil schon eingetragen.

Dann wird das Bild aufgedeckt und das Wort gesprochen. Eine
richtige Antwort gibt einen Punkt; ein falsch benanntes Bild kommt
später wieder. Ein Klick auf Next führt zum nächsten Zug.

Wer mehr Punkte hat, gewinnt. Unter Options lässt sich die Wortliste
ausblenden (schwerer!) und eine Bildschirmtastatur einblenden.)page",
    // 5
    R"page(
"Millionaire"

Der Computer wählt ein Bild aus einem der 78 Themen und bietet
vier Wörter an. Klicken Sie auf das Wort, das zum Bild passt, oder
drücken Sie 1 oder 2 für die obere Reihe, 3 oder 4 für die untere.

Jede richtige Antwort bringt Sie eine Stufe höher auf der Gewinnleiter,
beginnend bei 100 £. Beantworten Sie alle fünfzehn Fragen richtig,
gewinnen Sie eine Million Pfund (nur zum Spaß!).

Eine falsche Antwort beendet das Spiel, und Sie behalten den
erreichten Betrag. Es gibt kein Publikum zum Fragen und keinen
Freund zum Anrufen: Alles liegt bei Ihnen!)page",
    // 6
    R"page(
"Hangman"

Das bekannte Galgenmännchen mit Wörtern aus allen 78 Themen:
Sie sehen das Thema und für jeden Buchstaben einen Strich.

Raten Sie Buchstaben durch Anklicken oder Tippen; jeder wird
gesprochen. Ein richtiger erscheint überall, wo er im Wort vorkommt,
ein falscher ergänzt die Zeichnung. Beim achten falschen hängt das
Männchen.

Finden Sie das ganze Wort, haben Sie gewonnen. Danach sehen Sie das
Bild und hören das Wort. Unter Options wählen Sie Groß- oder
Kleinbuchstaben.)page",
    // 7
    R"page(
"Jigsaw"

Nennen Sie das Bild, solange möglichst wenig davon zu sehen ist! Ein
zufälliges Bild aus einem der 78 Themen liegt unter zwölf Puzzleteilen,
zwei davon sind schon entfernt. Tippen Sie sein Wort und drücken Sie
die Eingabetaste: Jeder falsche Versuch nimmt ein weiteres Teil weg.
Der erste Versuch bringt 10 Punkte, der zweite 9 und so weiter. Ein
Spiel hat zehn Bilder.

Pieptöne, Jubel usw. schaltet das Kästchen „Sound Effects“ aus und ein:)page",
    // 8
    R"page(
Wie man seine eigenen Dateien erstellt:

Die ersten vier Spiele gehen auch mit eigenen Wörtern und Bildern.
Am einfachsten mit dem Listen-Editor („Make a list“ in der
Themenliste oder die Schaltfläche oben): Wörter eintippen, zu jedem
ein Bild wählen, die eigene Stimme aufnehmen und speichern. Er
benennt und nummeriert alle Dateien selbst.

Von Hand: eine reine Textdatei mit mindestens neun Wörtern, eines
pro Zeile, etwa „Filename.txt“. Eine leere Zeile zählt als Wort, ein
Komma teilt eine Zeile in zwei; höchstens 101 Wörter. Neun werden
beim Öffnen zufällig gezogen und bleiben, bis Sie neue wählen.
Mehr dazu auf den nächsten Seiten.)page",
    // 9
    R"page(
Nun die Bilder: eines für jedes Wort, im selben Ordner wie die
Textdatei, als JPEG-Bilder von 250 x 180 Pixeln.

Benennen Sie jedes Bild nach der Textdatei, mit der Nummer seines
Wortes, gezählt ab 0 oben in der Liste: „Filename0.jpg“ für das erste
Wort, „Filename1.jpg“ für das zweite und so weiter bis „Filename8.jpg“.
Eine längere Liste braucht für jedes Wort ein Bild. Auch eine leere
Zeile und jedes Wort nach einem Komma haben eine eigene Nummer.

Schreiben Sie die Namen genau wie den der Textdatei: Groß- und
Kleinschreibung zählt.)page",
    // 10
    R"page(
Wenn Sie möchten, fügen Sie für jedes Wort eine Aufnahme hinzu:
WAV-Dateien, genauso benannt („Filename0.wav“ usw.). Ohne Aufnahme
bleibt ein Wort stumm. Bilder und Aufnahmen des Programms dürfen
Sie aus seinen Ordnern Pictures und Sounds kopieren und umbenennen.

Zum Spielen starten Sie eines der ersten vier Spiele, klicken am Ende
der Themenliste auf „Other“ und öffnen Ihre Textdatei.
„Picture(s) not found !“: Ein Bild der gezogenen Wörter fehlt.
„Invalid file !“: Die Liste hat weniger als 9 oder mehr als 101 Wörter.

Vor dem Unterricht meldet „pindlewick --check Filename.txt“ im
Terminal mit Nummer jedes fehlende oder fehlerhafte Bild, jede
fehlende oder fehlerhafte Aufnahme und jedes zu lange Wort.)page",
};

// Each raw string starts with a newline right after its delimiter, so the first entry is empty and
// the text prints from the second line, like the about page's blank first line; page 1 in English
// gives "", "\"Fastfinger\"", "", "Two cards, ...". A string that ends without a newline adds no
// empty last entry.
QStringList split(const char* page) { return QString::fromUtf8(page).split(QLatin1Char('\n')); }
} // namespace

// One About for the whole program, built on the first call; lines and makerPage both read it.
About& about()
{
    // A function-local static, so it is built on first use.
    static About a;
    return a;
}

// The page's printed lines in the language asked for.
QStringList lines(int page, int language)
{
    // An out-of-range page gives no lines; the notes window clamps its page first, so this guards
    // other callers.
    if (page < 0 || page >= Count)
        return {};
    // The about page is the same in every language, so the language is not read here.
    if (page == AboutPage) {
        // Read, not copied, from the single About.
        const About& a = about();
        // A blank first line, as the other pages have, then the version, then the maker, then
        // every line of the postal address appended in order.
        return QStringList{QString(), a.version, a.maker} + a.postalAddress;
    }
    // Language 2 is French and 3 German.
    switch (language) {
    case 2:
        // Same page index as in English.
        return split(French[page]);
    case 3:
        // Same page index as in English.
        return split(German[page]);
    // Every other value, English itself, Polish (4) and any out of range, gets the English text;
    // this is the text the notes window shows for a Polish page without a picture.
    default:
        return split(English[page]);
    }
}

// The maker's web page for an interface language.
QUrl makerPage(int language)
{
    // Outside 1 to 4 the result is an empty URL, which is not valid, so Timer2_Timer opens
    // nothing.
    if (language < 1 || language > 4)
        return {};
    // Indexed by language minus one: language 3 reads entry 2.
    return about().pages[language - 1];
}

// The address as the about page prints it, without its scheme.
QString shownAddress(int language)
{
    // Removing the scheme still leaves the two slashes that begin the host part.
    QString shown = makerPage(language).toString(QUrl::RemoveScheme);
    // Those two slashes are dropped, so the text starts with the host.
    if (shown.startsWith(QLatin1String("//")))
        shown.remove(0, 2);
    // One trailing slash is dropped too: a URL of the form scheme, two slashes, host and a slash
    // comes out as the bare host.
    if (shown.endsWith(QLatin1Char('/')))
        shown.chop(1);
    // An empty URL, for a language outside 1 to 4, gives an empty string and so a blank label.
    return shown;
}

} // namespace helppages
