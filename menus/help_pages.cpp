#include "menus/help_pages.h"

namespace helppages {
namespace {
// Pages 0 to 10, one line per printed line.
const char* const English[AboutPage] = {
    // 0
    R"page(
Welcome to Pindlewick! The first four games (Fastfinger, Matchmaker,
Three in a Row and Guess what!) are played with the same sets of
words and pictures. There are 78 sets, from Adjectives to Zoo, and you
can make sets of your own as well (see "Creating files" in the Topics
menu).

Two people can play each other, or one person can play the
computer at three levels: Beginner, Intermediate or Expert (choose
the level in Options).

The other three games, Millionaire, Hangman and Jigsaw, are for one
player. They use all 78 topics: the computer picks the topics and the
words at random.)page",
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
boxes; each picture says its word as it appears.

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
four words to choose from. Click the word that names the picture.

Every right answer takes you one step up the money ladder, from
£100 at the bottom all the way to the top. Answer all fifteen
questions correctly and you will win £1 miilion (only pretend !)

One wrong answer ends the game, and you keep the money you had
reached. There is no audience to ask and no friend to phone: it is all
up to you!)page",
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
picture from one of the 78 topics, chosen at random, is hidden under
twelve jigsaw pieces, and two are taken away. Type its word and press
Enter: each wrong guess takes away one more piece. The first guess
scores 10 points, the second 9, and so on. A game has ten pictures.

Sound Effects
Bleeps, cheers, etc. can be turned off (and on) by clicking here:)page",
    // 8
    R"page(
Creating your own user files:

The first four games can be played with your own words and pictures.
Keep your files together in a folder of your own, for example in your
home folder.

Write a plain text file (with any text editor) with nine words, one word
on each line, and save it with a name ending in ".txt". The name is
used to find the pictures and sounds of the words: for "Filename.txt"
they are all called "Filename" with a number.

A list may hold up to 101 words; each game then takes nine of them
at random.)page",
    // 9
    R"page(
Next come the pictures: one for each word, in the same folder as the
text file. Make them JPEG pictures of 250 x 180 pixels.

Name each picture after the text file, adding the number of its word
and counting from 0 at the top of the list: "Filename0.jpg" for the first
word, "Filename1.jpg" for the second, and so on up to "Filename8.jpg".
A longer list needs a picture for every word.

Write the names exactly as the text file is named: capital and small
letters count, so "filename0.jpg" is not found for "Filename.txt".)page",
    // 10
    R"page(
If you like, add a recording of each word: WAV sound files named in
the same way, "Filename0.wav" to "Filename8.wav". A word without one
is simply silent. You can also regroup the program's own pictures and
recordings into new sets: copy them from its folders Pictures and
Sounds into yours and rename them.

To play, start one of the first four games, click "Other" at the end of
the topic list and open your text file. A missing picture gives
"Picture(s) not found !", a list of fewer than nine words "Invalid file !".

Before a lesson, "pindlewick --check Filename.txt" typed in a terminal
lists every missing or faulty picture or recording and every word too
long for a game, each with its number.)page",
};

const char* const French[AboutPage] = {
    // 0
    R"page(
Bienvenue dans Pindlewick ! Les quatre premiers jeux (Fastfinger,
Matchmaker, Three in a Row et Guess what!) se jouent avec les
mêmes séries de mots et d'images. Il y a 78 séries, d'Adjectives à Zoo,
et vous pouvez aussi créer les vôtres (voir « Creating files » dans le
menu Topics).

Deux personnes peuvent jouer l'une contre l'autre, ou une personne
contre l'ordinateur, à trois niveaux : Beginner, Intermediate ou Expert
(à choisir dans Options).

Les trois autres jeux, Millionaire, Hangman et Jigsaw, se jouent seul.
Ils utilisent les 78 thèmes : l'ordinateur choisit les thèmes et les mots
au hasard.)page",
    // 1
    R"page(
"Fastfinger"

Deux cartes, chacune une image avec son mot, sont distribuées tour à
tour à gauche et à droite. Chaque joueur a sa propre touche, une
lettre choisie avec les noms.

Chacun commence avec 25 points, et chaque nouvelle carte met un
point dans le pot. Quand les deux cartes sont pareilles, soyez le
premier à appuyer sur votre touche : le pot est à vous ! Si vous
appuyez quand elles diffèrent, le pot va à l'autre joueur.

Celui qui a les 50 points gagne. Pause arrête les cartes un moment, et
Options règle leur vitesse.)page",
    // 2
    R"page(
"Matchmaker"

Dix-huit cases cachent neuf paires d'images. À tour de rôle, ouvrez
deux cases ; chaque image dit son mot en apparaissant.

Deux cases avec la même image forment une paire : vous marquez
un point, les cases prennent votre couleur et vous rejouez. Si les
images diffèrent, elles sont recouvertes et c'est au tour de l'autre
joueur.

Quand les neuf paires sont trouvées, le joueur qui en a le plus gagne.
Le niveau de l'ordinateur décide de sa mémoire des cases déjà vues.)page",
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

Un mot utilisé quitte la liste. Pour le garder, choisissez « Keep used
words » dans Options.)page",
    // 4
    R"page(
"Guess what!"

Les neuf images arrivent une à une, dans un ordre au hasard,
cachées derrière un point d'interrogation. Le joueur dont c'est le tour
tape le mot de l'image cachée et appuie sur Entrée. Si le mot
commence par « a » ou « an », ce début est déjà écrit.

L'image est alors découverte et le mot prononcé. Une bonne réponse
vaut un point ; une image mal nommée revient plus tard. Appuyez sur
Next pour le tour suivant.

Le joueur qui a le plus de points gagne. Options peut cacher la liste
des mots, pour corser le jeu, et afficher un clavier à l'écran.)page",
    // 5
    R"page(
"Millionaire"

L'ordinateur choisit une image dans l'un des 78 thèmes et propose
quatre mots. Cliquez sur le mot qui correspond à l'image.

Chaque bonne réponse vous fait monter d'une marche sur l'échelle
des gains, à partir de 100 £. Répondez juste aux quinze questions et
vous gagnez un million de livres (pour de faux !).

Une seule erreur termine la partie, et vous gardez la somme atteinte.
Pas de public à consulter, pas d'ami à appeler : tout dépend de vous !)page",
    // 6
    R"page(
"Hangman"

Le jeu du pendu traditionnel, avec des mots pris dans les 78 thèmes.
Vous voyez le nom du thème et un tiret pour chaque lettre du mot.

Devinez les lettres en cliquant dessus ou en les tapant ; chaque lettre
est prononcée. Une bonne lettre s'inscrit partout où elle figure dans le
mot. Une mauvaise complète le dessin, et à la huitième le pendu est
complet.

Trouvez le mot entier pour gagner. Vous voyez ensuite l'image et
entendez le mot. Options choisit les majuscules ou les minuscules.)page",
    // 7
    R"page(
"Jigsaw"

Nommez l'image quand on en voit le moins possible ! Une image
prise au hasard dans l'un des 78 thèmes est cachée sous douze
pièces de puzzle, dont deux sont retirées. Tapez son mot et appuyez
sur Entrée : chaque erreur retire une pièce de plus. Trouvée du
premier coup, l'image vaut 10 points, du deuxième 9, et ainsi de suite.
Une partie compte dix images.)page",
    // 8
    R"page(
Comment créer vos propres fichiers:

Les quatre premiers jeux peuvent se jouer avec vos propres mots et
images. Rangez vos fichiers dans un dossier à vous, par exemple dans
votre dossier personnel.

Écrivez un fichier de texte simple (avec n'importe quel éditeur) de
neuf mots, un par ligne, et enregistrez-le sous un nom finissant par
« .txt ». Ce nom sert à trouver les images et les sons des mots : pour
« Filename.txt », ils s'appellent tous « Filename » suivi d'un numéro.

Une liste peut compter jusqu'à 101 mots ; chaque partie en prend
alors neuf au hasard.)page",
    // 9
    R"page(
Viennent ensuite les images : une pour chaque mot, dans le même
dossier que le fichier de texte, au format JPEG, de 250 x 180 pixels.

Donnez à chaque image le nom du fichier de texte suivi du numéro
de son mot, en comptant à partir de 0 en haut de la liste :
« Filename0.jpg » pour le premier mot, « Filename1.jpg » pour le
deuxième, et ainsi de suite jusqu'à « Filename8.jpg ». Une liste plus
longue demande une image par mot.

Écrivez les noms exactement comme celui du fichier de texte :
majuscules et minuscules comptent.)page",
    // 10
    R"page(
Si vous le souhaitez, ajoutez l'enregistrement de chaque mot : des
fichiers son WAV nommés de la même façon, « Filename0.wav » à
« Filename8.wav ». Un mot sans enregistrement reste muet. Vous
pouvez aussi regrouper les images et les sons du programme en
nouvelles séries : copiez-les depuis ses dossiers Pictures et Sounds
dans le vôtre, puis renommez-les.

Pour jouer, lancez l'un des quatre premiers jeux, cliquez sur « Other »
à la fin de la liste des thèmes et ouvrez votre fichier de texte.

Avant la classe, « pindlewick --check Filename.txt » tapé dans un
terminal signale, avec son numéro, chaque image ou enregistrement
manquant ou défectueux et chaque mot trop long pour un jeu.)page",
};

const char* const German[AboutPage] = {
    // 0
    R"page(
Willkommen bei Pindlewick! Die ersten vier Spiele (Fastfinger,
Matchmaker, Three in a Row und Guess what!) werden mit denselben
Sammlungen von Wörtern und Bildern gespielt. Es gibt 78
Sammlungen, von Adjectives bis Zoo, und Sie können auch eigene
anlegen (siehe „Creating files“ im Menü Topics).

Zwei Personen spielen gegeneinander, oder eine Person spielt gegen
den Computer, in drei Stufen: Beginner, Intermediate oder Expert
(einzustellen unter Options).

Die anderen drei Spiele, Millionaire, Hangman und Jigsaw, sind für
eine Person. Sie nutzen alle 78 Themen: Der Computer wählt Themen
und Wörter zufällig aus.)page",
    // 1
    R"page(
"Fastfinger"

Zwei Karten, jede ein Bild mit seinem Wort, werden abwechselnd links
und rechts ausgeteilt. Jeder Spieler hat eine eigene Buchstabentaste,
die er mit seinem Namen wählt.

Beide beginnen mit 25 Punkten, und jede neue Karte legt einen Punkt
in den Topf. Zeigen beide Karten dasselbe Wort, drücken Sie schnell
Ihre Taste: Der Topf gehört Ihnen! Drücken Sie bei verschiedenen
Karten, geht der Topf an den anderen Spieler.

Wer alle 50 Punkte hat, gewinnt. Pause hält die Karten kurz an, und
unter Options stellen Sie ihr Tempo ein.)page",
    // 2
    R"page(
"Matchmaker"

Achtzehn Kästchen verbergen neun Bilderpaare. Abwechselnd öffnen
die Spieler zwei Kästchen; jedes Bild sagt beim Aufdecken sein Wort.

Zwei Kästchen mit demselben Bild sind ein Paar: Sie bekommen einen
Punkt, die Kästchen nehmen Ihre Farbe an, und Sie sind noch einmal
dran. Sind die Bilder verschieden, werden sie wieder verdeckt, und der
andere Spieler ist an der Reihe.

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

Ein benutztes Wort verschwindet aus der Liste. Soll es bleiben, wählen
Sie „Keep used words“ unter Options.)page",
    // 4
    R"page(
"Guess what!"

Die neun Bilder kommen einzeln und in zufälliger Reihenfolge,
versteckt hinter einem Fragezeichen. Wer dran ist, tippt das Wort zum
versteckten Bild und drückt die Eingabetaste. Beginnt das Wort mit
„a“ oder „an“, steht das schon da.

Dann wird das Bild aufgedeckt und das Wort gesprochen. Eine
richtige Antwort gibt einen Punkt; ein falsch benanntes Bild kommt
später wieder. Next führt zum nächsten Zug.

Wer mehr Punkte hat, gewinnt. Unter Options lässt sich die Wortliste
ausblenden (schwerer!) und eine Bildschirmtastatur zeigen.)page",
    // 5
    R"page(
"Millionaire"

Der Computer wählt ein Bild aus einem der 78 Themen und bietet
vier Wörter zur Auswahl an. Klicken Sie auf das Wort, das zum Bild
passt.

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

Wer das ganze Wort findet, gewinnt. Danach sehen Sie das Bild und
hören das Wort. Options wählt Groß- oder Kleinbuchstaben.)page",
    // 7
    R"page(
"Jigsaw"

Nennen Sie das Bild, solange möglichst wenig davon zu sehen ist! Ein
zufälliges Bild aus einem der 78 Themen liegt unter zwölf Puzzleteilen,
zwei davon sind schon weggenommen. Tippen Sie sein Wort und
drücken Sie die Eingabetaste: Jeder falsche Versuch nimmt ein
weiteres Teil weg. Der erste Versuch bringt 10 Punkte, der zweite 9 und
so weiter. Ein Spiel hat zehn Bilder.)page",
    // 8
    R"page(
Wie man seine eigene Dateien erstellt:

Die ersten vier Spiele lassen sich mit eigenen Wörtern und Bildern
spielen. Legen Sie Ihre Dateien in einen eigenen Ordner, etwa in
Ihrem persönlichen Ordner.

Schreiben Sie mit einem beliebigen Editor eine reine Textdatei mit
neun Wörtern, eines pro Zeile, und speichern Sie sie mit der Endung
„.txt“. Über ihren Namen findet das Programm Bilder und Töne: Zu
„Filename.txt“ heißen sie alle „Filename“ mit einer Nummer.

Eine Liste darf bis zu 101 Wörter haben; jedes Spiel nimmt dann neun
davon zufällig.)page",
    // 9
    R"page(
Nun die Bilder: eines für jedes Wort, im selben Ordner wie die
Textdatei, als JPEG-Bilder von 250 x 180 Pixeln.

Benennen Sie jedes Bild nach der Textdatei, mit der Nummer seines
Wortes, gezählt ab 0 oben in der Liste: „Filename0.jpg“ für das erste
Wort, „Filename1.jpg“ für das zweite und so weiter bis „Filename8.jpg“.
Eine längere Liste braucht für jedes Wort ein Bild.

Schreiben Sie die Namen genau wie den der Textdatei: Groß- und
Kleinschreibung zählt.)page",
    // 10
    R"page(
Wenn Sie möchten, fügen Sie für jedes Wort eine Aufnahme hinzu:
WAV-Dateien, genauso benannt, „Filename0.wav“ bis „Filename8.wav“.
Ein Wort ohne Aufnahme bleibt einfach stumm. Sie können auch die
Bilder und Aufnahmen des Programms zu neuen Sammlungen
zusammenstellen: Kopieren Sie sie aus seinen Ordnern Pictures und
Sounds in Ihren Ordner und benennen Sie sie um.

Zum Spielen starten Sie eines der ersten vier Spiele, klicken am Ende
der Themenliste auf „Other“ und öffnen Ihre Textdatei.

Vor dem Unterricht meldet „pindlewick --check Filename.txt“ im
Terminal jedes fehlende oder fehlerhafte Bild, jede solche Aufnahme
und jedes für ein Spiel zu lange Wort mit seiner Nummer.)page",
};

QStringList split(const char* page) { return QString::fromUtf8(page).split(QLatin1Char('\n')); }
} // namespace

About& about()
{
    static About a;
    return a;
}

QStringList lines(int page, int language)
{
    if (page < 0 || page >= Count)
        return {};
    if (page == AboutPage) {
        const About& a = about();
        return QStringList{QString(), a.version, a.maker} + a.postalAddress;
    }
    switch (language) {
    case 2:
        return split(French[page]);
    case 3:
        return split(German[page]);
    default:
        return split(English[page]);
    }
}

QUrl makerPage(int language)
{
    if (language < 1 || language > 4)
        return {};
    return about().pages[language - 1];
}

QString shownAddress(int language)
{
    QString shown = makerPage(language).toString(QUrl::RemoveScheme);
    if (shown.startsWith(QLatin1String("//")))
        shown.remove(0, 2);
    if (shown.endsWith(QLatin1Char('/')))
        shown.chop(1);
    return shown;
}

} // namespace helppages
