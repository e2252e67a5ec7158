/*
 * Turns recipe strings into pictures. tokens() splits a recipe into layers. Each layer is then
 * handled as a colour fill, as a drawing from the registry that registerDrawing fills, or as an
 * emoji layer with a position and style flags. Emoji glyphs are rendered once with the colour
 * emoji font, cropped, cached under a mutex, and recoloured pixel by pixel each time they are
 * drawn. render, checkRecipe and emojisOf classify tokens in the same order: '#' first, then
 * drawing syntax, then emoji, so that a recipe which passes the check is parsed the same way when
 * drawn.
 */
#include "paint.h"

#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QMutex>
#include <QPainterPath>
#include <QRegularExpression>
#include <optional>

namespace paint {

namespace {

// Guards only the glyph cache; emojiImage holds it around lookup and insert but not while
// rendering.
QMutex cacheLock;
QHash<QString, QImage>& cache()
{
    static QHash<QString, QImage> c;
    return c;
}

struct Registered {
    Drawing draw;
    QStringList kinds; // empty: any first argument
};

// Registry keyed by drawing name; registering an existing name replaces the earlier entry, since
// QHash::insert overwrites.
QHash<QString, Registered>& drawings()
{
    static QHash<QString, Registered> d;
    return d;
}

// Draws the glyph on its baseline in a large transparent canvas, then crops to the bounding box of
// pixels with alpha above 12, so faint antialiasing fringes are left out.
QImage renderGlyph(const QString& e)
{
    // Noto Color Emoji is a bitmap font drawn at 128 px; a larger canvas keeps
    // wide sequences (flags, families) whole.
    QImage img(560, 240, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    {
        QPainter p(&img);
        QFont f(QStringLiteral("Noto Color Emoji"));
        f.setPixelSize(128);
        p.setFont(f);
        p.drawText(QPointF(16, 180), e);
    }
    // l and t start past the far edge and r and b at -1, so the first opaque pixel sets all four;
    // r still below 0 means no visible pixel, e.g. the font has no glyph, and a null image
    // results.
    int l = img.width(), t = img.height(), r = -1, b = -1;
    for (int y = 0; y < img.height(); ++y) {
        const QRgb* row = reinterpret_cast<const QRgb*>(img.constScanLine(y));
        for (int x = 0; x < img.width(); ++x) {
            if (qAlpha(row[x]) > 12) {
                l = std::min(l, x);
                r = std::max(r, x);
                t = std::min(t, y);
                b = std::max(b, y);
            }
        }
    }
    if (r < 0)
        return {};
    // Inclusive bounds: l=20, r=147 gives a width of 128.
    return img.copy(l, t, r - l + 1, b - t + 1);
}

QImage styled(const QImage& src, const EmojiStyle& s)
{
    // Mirror, rotate and faded are applied by emoji() through the painter, not here.
    if (!s.hueShift && !s.allHueShift && !s.darken)
        return src;
    // Non-premultiplied so that QColor reads the true colour of semi-transparent pixels before HSV
    // conversion.
    QImage img = src.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < img.height(); ++y) {
        QRgb* row = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < img.width(); ++x) {
            const int a = qAlpha(row[x]);
            if (!a)
                continue;
            QColor c = QColor::fromRgb(row[x]);
            int h, sat, v;
            c.getHsv(&h, &sat, &v);
            // h >= 0 skips achromatic pixels, sat > 50 skips greyish ones, and the warm band is
            // 0..70 or 330..359; the double modulo wraps both ways: 350+30 gives 20, and 10-30
            // gives -20, which becomes 340.
            if (s.hueShift && h >= 0 && (h <= 70 || h >= 330) && sat > 50)
                h = ((h + s.hueShift) % 360 + 360) % 360;
            // Runs after the warm shift, so with both flags a warm pixel is shifted twice.
            if (s.allHueShift && h >= 0 && sat > 50)
                h = ((h + s.allHueShift) % 360 + 360) % 360;
            // Keeps 60% of the value: 200 becomes 120.
            if (s.darken)
                v = v * 60 / 100;
            c.setHsv(h, sat, v, a);
            row[x] = c.rgba();
        }
    }
    return img;
}

// Spaces inside parentheses do not split, so "house(door, red)" stays one token; an unmatched ')'
// makes depth negative, and spaces then stop splitting.
QStringList tokens(const QString& recipe)
{
    QStringList out;
    QString cur;
    int depth = 0;
    for (QChar ch : recipe) {
        if (ch == u'(')
            ++depth;
        else if (ch == u')')
            --depth;
        if (ch.isSpace() && depth == 0) {
            if (!cur.isEmpty())
                out << cur;
            cur.clear();
        } else {
            cur += ch;
        }
    }
    if (!cur.isEmpty())
        out << cur;
    return out;
}

// Defaults draw the emoji centred and 0.86 canvas heights tall, unless @x,y,h overrides them.
struct EmojiLayer {
    QString emoji;
    QPointF centre{W / 2, H / 2};
    qreal height = H * 0.86;
    EmojiStyle style;
};

std::optional<EmojiLayer> parseEmoji(const QString& tok, QString* error)
{
    EmojiLayer layer;
    QString rest = tok;
    // Flags are cut off at the first '~' before '@' is looked for, so the form is
    // emoji@x,y,h~flags.
    const int tilde = rest.indexOf(u'~');
    QString flags;
    if (tilde >= 0) {
        flags = rest.mid(tilde + 1);
        rest = rest.left(tilde);
    }
    const int at = rest.indexOf(u'@');
    if (at >= 0) {
        const QStringList n = rest.mid(at + 1).split(u',');
        bool ok1 = false, ok2 = false, ok3 = false;
        if (n.size() != 3) {
            *error = QStringLiteral("\"%1\": expected @x,y,h").arg(tok);
            return std::nullopt;
        }
        // Fractions of the canvas: "@0.5,0.25,0.4" gives centre (125, 45) and height 72.
        layer.centre = QPointF(n[0].toDouble(&ok1) * W, n[1].toDouble(&ok2) * H);
        layer.height = n[2].toDouble(&ok3) * H;
        if (!ok1 || !ok2 || !ok3) {
            *error = QStringLiteral("\"%1\": bad numbers").arg(tok);
            return std::nullopt;
        }
        rest = rest.left(at);
    }
    layer.emoji = rest;
    // Only the first character is tested: an empty name, or one starting with ASCII, is refused.
    if (rest.isEmpty() || rest.front().unicode() < 0x80) {
        *error = QStringLiteral("\"%1\": not an emoji or a drawing").arg(tok);
        return std::nullopt;
    }
    // Flags are concatenated, e.g. "mr-30H40"; each match is anchored at pos, so any stray
    // character fails the whole token.
    static const QRegularExpression flag(QStringLiteral("([mdf])|([rhH])(-?\\d+)"));
    int pos = 0;
    while (pos < flags.size()) {
        const auto m = flag.match(flags, pos, QRegularExpression::NormalMatch,
                                  QRegularExpression::AnchorAtOffsetMatchOption);
        if (!m.hasMatch()) {
            *error = QStringLiteral("\"%1\": bad flags").arg(tok);
            return std::nullopt;
        }
        // Capture 1 holds m, d or f; otherwise capture 2 holds r, h or H with its signed number in
        // capture 3, so the final branch is H. A repeated numeric flag keeps the last value.
        if (m.captured(1) == u"m")
            layer.style.mirror = true;
        else if (m.captured(1) == u"d")
            layer.style.darken = true;
        else if (m.captured(1) == u"f")
            layer.style.faded = true;
        else if (m.captured(2) == u"r")
            layer.style.rotate = m.captured(3).toInt();
        else if (m.captured(2) == u"h")
            layer.style.hueShift = m.captured(3).toInt();
        else
            layer.style.allHueShift = m.captured(3).toInt();
        pos = m.capturedEnd();
    }
    return layer;
}

bool isDrawingToken(const QString& tok)
{
    // An ASCII letter first and parentheses present, e.g. "house(door)"; "#..." and emoji never
    // match.
    return !tok.isEmpty() && tok.front().isLetter() && tok.front().unicode() < 0x80
           && tok.endsWith(u')') && tok.contains(u'(');
}

QString drawingName(const QString& tok) { return tok.left(tok.indexOf(u'(')); }

// Declared ahead because lookUp needs the first argument.
QStringList drawingArgs(const QString& tok);

// The drawing a token names, or the reason there is none.
const Registered* lookUp(const QString& tok, QString* error)
{
    const QString name = drawingName(tok);
    auto it = drawings().constFind(name);
    if (it == drawings().constEnd()) {
        *error = QStringLiteral("no drawing \"%1\"").arg(name);
        return nullptr;
    }
    // Only drawings that list kinds are checked: a missing first argument gives an empty kind,
    // which is refused.
    if (!it->kinds.isEmpty()) {
        const QString kind = drawingArgs(tok).value(0);
        if (!it->kinds.contains(kind)) {
            *error = QStringLiteral("drawing \"%1\" has no kind \"%2\"").arg(name, kind);
            return nullptr;
        }
    }
    // Points into the registry; it stays valid only while no drawing is registered.
    return &*it;
}

QStringList drawingArgs(const QString& tok)
{
    const int open = tok.indexOf(u'(');
    // Drops the name, '(' and the final ')': "worker(police, uk)" becomes {"police", "uk"}.
    const QString inner = tok.mid(open + 1, tok.size() - open - 2);
    // "f()" or "f( )" gives no arguments rather than one empty one.
    if (inner.trimmed().isEmpty())
        return {};
    QStringList args = inner.split(u',');
    for (QString& a : args)
        a = a.trimmed();
    return args;
}

} // namespace

// Two threads may both miss and render the same glyph; the later insert just replaces an equal
// image. Null results are cached too, so a missing glyph is rendered only once.
QImage emojiImage(const QString& e)
{
    {
        QMutexLocker lock(&cacheLock);
        auto it = cache().constFind(e);
        if (it != cache().constEnd())
            return *it;
    }
    QImage img = renderGlyph(e);
    QMutexLocker lock(&cacheLock);
    cache().insert(e, img);
    return img;
}

void emoji(QPainter& p, const QString& e, QPointF c, qreal h, const EmojiStyle& s, qreal maxW)
{
    const QImage src = emojiImage(e);
    if (src.isNull())
        return;
    const QImage img = styled(src, s);
    // Width follows the aspect ratio: h=100 on a 256x128 glyph gives w=200; with maxW=150, h
    // shrinks to 75.
    qreal w = h * img.width() / img.height();
    if (maxW > 0 && w > maxW) {
        h *= maxW / w;
        w = maxW;
    }
    p.save();
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.translate(c);
    if (s.rotate)
        p.rotate(s.rotate);
    if (s.mirror)
        p.scale(-1, 1);
    // Multiplies any opacity already set rather than replacing it.
    if (s.faded)
        p.setOpacity(p.opacity() * 0.4);
    p.drawImage(QRectF(-w / 2, -h / 2, w, h), img);
    p.restore();
}

void registerDrawing(const QString& name, Drawing d, const QStringList& kinds)
{
    drawings().insert(name, Registered{std::move(d), kinds});
}

bool hasDrawing(const QString& name) { return drawings().contains(name); }

QImage render(const QString& recipe, QSize size, QString* error)
{
    QImage img(size, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    // The larger scale makes the canvas cover the whole image and crop the overflow: 500x180 gives
    // s=2 and a y offset of -90.
    const qreal s = std::max(size.width() / W, size.height() / H);
    p.translate((size.width() - W * s) / 2, (size.height() - H * s) / 2);
    p.scale(s, s);
    for (const QString& tok : tokens(recipe)) {
        if (tok.startsWith(u'#')) {
            const QColor c(tok);
            if (!c.isValid()) {
                *error = QStringLiteral("bad colour \"%1\"").arg(tok);
                return {};
            }
            // Three canvases wide and high, so the fill also covers the cropped margins.
            p.fillRect(QRectF(-W, -H, 3 * W, 3 * H), c);
        } else if (isDrawingToken(tok)) {
            const Registered* d = lookUp(tok, error);
            if (!d)
                return {};
            // Painter changes made by a drawing cannot leak into later layers.
            p.save();
            const bool ok = d->draw(p, drawingArgs(tok));
            p.restore();
            if (!ok) {
                *error = QStringLiteral("drawing \"%1\" refuses its arguments").arg(tok);
                return {};
            }
        } else {
            auto layer = parseEmoji(tok, error);
            if (!layer)
                return {};
            // Checked here because emoji() silently skips a null glyph.
            if (emojiImage(layer->emoji).isNull()) {
                *error = QStringLiteral("the emoji font has nothing for \"%1\"").arg(layer->emoji);
                return {};
            }
            // A wide glyph is limited to 230 units, 92% of the canvas width.
            emoji(p, layer->emoji, layer->centre, layer->height, layer->style, W * 0.92);
        }
    }
    p.end();
    // Alpha is dropped; the background was already filled white.
    return img.convertToFormat(QImage::Format_RGB32);
}

// Same classification as render, but the emoji font and the drawing's own argument check are not
// consulted, so render can still fail on a recipe that passes.
QString checkRecipe(const QString& recipe)
{
    const QStringList toks = tokens(recipe);
    if (toks.isEmpty())
        return QStringLiteral("empty recipe");
    for (const QString& tok : toks) {
        if (tok.startsWith(u'#')) {
            if (!QColor(tok).isValid())
                return QStringLiteral("bad colour \"%1\"").arg(tok);
        } else if (isDrawingToken(tok)) {
            QString err;
            if (!lookUp(tok, &err))
                return err;
        } else {
            QString err;
            if (!parseEmoji(tok, &err))
                return err;
        }
    }
    return {};
}

QStringList emojisOf(const QString& recipe)
{
    QStringList out;
    for (const QString& tok : tokens(recipe)) {
        // Bad emoji tokens are skipped silently, not reported.
        if (tok.startsWith(u'#') || isDrawingToken(tok))
            continue;
        QString err;
        if (auto layer = parseEmoji(tok, &err))
            out << layer->emoji;
    }
    return out;
}

QColor colour(const QString& name)
{
    return QColor(name);
}

void outlined(QPainter& p, const QPainterPath& path, const QColor& fill, qreal pen,
              const QColor& line)
{
    p.save();
    p.setBrush(fill);
    // A pen width of 0 or less fills without an outline.
    p.setPen(pen > 0 ? QPen(line, pen, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin) : QPen(Qt::NoPen));
    p.drawPath(path);
    p.restore();
}

} // namespace paint
