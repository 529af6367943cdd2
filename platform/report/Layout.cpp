/*
 * Saves a Report as XML and builds a Report back from such XML. LayoutWriter walks the page,
 * labels, bands, groups and sums in one pass and throws core::Error on what the format can't hold,
 * such as event handlers. LayoutReader checks values while it fills a new Report, and keeps
 * references to sums, bands, groups and expressions in lists that resolve() settles after the last
 * element. Both sides share the word tables and repeat the attribute names and defaults, so a
 * change to one needs the same change in the other.
 */
#include "platform/report/Layout.h"

#include "platform/core/Error.h"
#include "platform/core/FileLimits.h"
#include "platform/core/Texts.h"
#include "platform/report/Expression.h"
#include "platform/report/ModelParts.h"

#include <QBuffer>
#include <QFileInfo>
#include <QLocale>
#include <QSaveFile>
#include <QSet>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace rep {

using namespace model;

namespace {

// The layout file's messages in the user's language, each under its Latvian wording.
QString lt(const char* latvian) {
    const QString t = QString::fromUtf8(latvian);
    return core::tl(QStringLiteral("Report"), t, t);
}

const QString kLayoutFormat = QStringLiteral("zovade-layout");
// The writer omits the align attribute for this value, and the reader then keeps the alignment
// addLabel gave, so the two have to agree.
constexpr Qt::Alignment kLayoutAlign = Qt::AlignLeft | Qt::AlignTop;

constexpr double kLayoutNumberBound = 10000;

// Writes the fewest digits that read back as the same double, so repeated saving and loading
// doesn't shift a measure: 0.1 is written "0.1", not "0.10000000000000001".
QString layoutNumber(double v) {
    return QString::number(v, 'g', QLocale::FloatingPointShortest);
}

// Sums that a layout expression's SUM or COUNT made: they are saved with the expression.
bool expressionSum(const Sum& s) {
    // The reader refuses a sum element whose name begins with '=', which keeps these names apart
    // from those of saved sums.
    return s.name.startsWith(QLatin1Char('='));
}

// Serves one write() call, because out and names fill up as it goes. out is declared before w:
// members are initialised in that order, and w is given a pointer to out.
struct LayoutWriter {
    const Report& r;
    QByteArray out;
    QXmlStreamWriter w{&out};
    QSet<QString> names; // element names, case ignored, as the designer looks them up

    [[noreturn]] static void fail(const QString& why) {
        throw core::Error(lt("Izkārtojumu nevar saglabāt: %1").arg(why));
    }
    void attr(const char* name, const QString& value) { w.writeAttribute(QLatin1String(name), value); }
    // Writes nothing for false, so it fits attributes the reader defaults to false. Those that
    // default to true, such as enabled, are written by hand as "0" when off.
    void flag(const char* name, bool on) {
        if (on) attr(name, QStringLiteral("1"));
    }
    // An empty text can be left out because the reader's attr() gives an empty string for a
    // missing attribute.
    void text(const char* name, const QString& value) {
        if (!value.isEmpty()) attr(name, value);
    }

    void element(const Element& e) {
        const QString who = QStringLiteral("elements \"%1\"").arg(e.name);
        if (e.name.isEmpty()) fail(lt("elementam nav nosaukuma"));
        if (names.contains(e.name.toUpper())) fail(lt("divi elementi \"%1\"").arg(e.name));
        names.insert(e.name.toUpper());
        // Handlers are code and have no form in the file. Failing here stops a save that would
        // otherwise drop them without a word.
        if (e.onPrint) fail(who + QStringLiteral(" ar notikumu"));
        if (e.rows) fail(who + QStringLiteral(" lasa citus datus"));
        if (!e.imageFile.isEmpty()) fail(who + QStringLiteral(" ar attēla failu"));
        // An expression is saved as its source text, which resolve() parses again on loading;
        // without that text the element would come back without its expression.
        if (e.expression && e.formula.isEmpty()) fail(who + QStringLiteral(" ar izteiksmi bez teksta"));
        w.writeStartElement(QStringLiteral("element"));
        attr("kind", word(kElementKinds, e.kind));
        attr("name", e.name);
        attr("left", layoutNumber(e.left));
        attr("top", layoutNumber(e.top));
        attr("width", layoutNumber(e.width));
        attr("height", layoutNumber(e.height));
        attr("font", e.font.family());
        attr("size", layoutNumber(e.font.pointSizeF()));
        flag("bold", e.font.bold());
        flag("italic", e.font.italic());
        flag("underline", e.font.underline());
        if (e.align != kLayoutAlign) attr("align", alignmentWords(e.align));
        if (!e.enabled) attr("enabled", QStringLiteral("0"));
        flag("wrap", e.stretch);
        flag("autosize", e.autoSize);
        if (e.rotation != 0) attr("rotation", layoutNumber(e.rotation));
        text("caption", e.caption);
        text("field", e.field);
        text("mask", e.mask);
        text("expression", e.formula);
        if (e.sum) {
            // write() leaves such sums out of the file, so the reader would find no sum under this
            // name.
            if (expressionSum(*e.sum)) fail(who + QStringLiteral(" rāda izteiksmes summu"));
            attr("sum", e.sum->name);
        }
        if (e.kind == ElementKind::SysData) attr("sys", word(kSysKinds, e.sys));
        if (e.kind == ElementKind::Shape) {
            attr("shape", word(kShapes, e.shape));
            attr("pen", layoutNumber(e.penMm));
            if (e.penStyle != Qt::SolidLine) attr("penstyle", word(kPenStyles, e.penStyle));
        }
        // The picture comes after all attributes, since an XML element takes no more attributes
        // once it has content. It is stored as PNG bytes in base64.
        if (!e.image.isNull()) {
            QByteArray png;
            QBuffer buf(&png);
            buf.open(QIODevice::WriteOnly);
            if (!e.image.save(&buf, "PNG")) fail(who + QStringLiteral(": attēlu nevar saglabāt"));
            w.writeTextElement(QStringLiteral("picture"), QString::fromLatin1(png.toBase64()));
        }
        w.writeEndElement();
    }

    void band(const Band& b) {
        const QString who = QStringLiteral("josla \"%1\"").arg(b.name);
        if (b.beforePrint || b.afterPrint) fail(who + QStringLiteral(" ar notikumu"));
        if (b.rows) fail(who + QStringLiteral(" lasa citus datus"));
        w.writeStartElement(QStringLiteral("band"));
        attr("kind", word(kBandKinds, b.kind));
        attr("name", b.name);
        attr("height", layoutNumber(b.height));
        if (!b.enabled) attr("enabled", QStringLiteral("0"));
        flag("newpage", b.newPageBefore);
        flag("bottom", b.alignBottom);
        flag("repeat", b.repeatOnNewPage);
        // A band framed above and below gets "top|bottom". Pen and style are saved only together
        // with a side; for a band without a frame the reader falls back to 0.2 and a solid line.
        QStringList frame;
        if (b.frame.top) frame << QStringLiteral("top");
        if (b.frame.bottom) frame << QStringLiteral("bottom");
        if (b.frame.left) frame << QStringLiteral("left");
        if (b.frame.right) frame << QStringLiteral("right");
        if (!frame.isEmpty()) {
            attr("frame", frame.join(QLatin1Char('|')));
            attr("framepen", layoutNumber(b.frame.penMm));
            if (b.frame.style != Qt::SolidLine) attr("framestyle", word(kPenStyles, b.frame.style));
        }
        for (const auto& e : b.elements())
            element(*e);
        // A child band is nested inside its parent and may hold a child of its own, so a chain of
        // bands becomes a chain of nested elements.
        if (b.child()) band(*b.child());
        w.writeEndElement();
    }

    QByteArray write() {
        if (r.beforePrint || r.afterPrint || r.onRow || r.onStartPage)
            fail(QStringLiteral("atskaitei ir notikumi"));
        w.setAutoFormatting(true);
        w.setAutoFormattingIndent(1);
        w.writeStartDocument();
        w.writeStartElement(QStringLiteral("layout"));
        attr("format", kLayoutFormat);
        attr("version", QString::number(kLayoutVersion));
        text("title", r.title);
        flag("printifempty", r.printIfEmpty);
        if (!r.firstPageHeader) attr("firstpageheader", QStringLiteral("0"));
        flag("lastpagefooter", r.lastPageFooter);

        // The attr() calls that follow still belong to this empty element; the stream writer
        // closes it when the next one starts.
        w.writeEmptyElement(QStringLiteral("page"));
        attr("paper", word(kPapers, r.page.paper));
        if (r.page.paper == PageSetup::Paper::Custom) {
            attr("width", layoutNumber(r.page.customMm.width()));
            attr("height", layoutNumber(r.page.customMm.height()));
        }
        flag("landscape", r.page.landscape);
        attr("left", layoutNumber(r.page.leftMm));
        attr("top", layoutNumber(r.page.topMm));
        attr("right", layoutNumber(r.page.rightMm));
        attr("bottom", layoutNumber(r.page.bottomMm));

        const LabelSheet& l = r.labels;
        // An inactive sheet is still written when one of its measures is set, so that those values
        // survive a save.
        if (l.active() || l.widthMm != 0 || l.spacingMm != 0 || l.rowSpacingMm != 0) {
            w.writeEmptyElement(QStringLiteral("labels"));
            attr("columns", QString::number(l.columns));
            attr("width", layoutNumber(l.widthMm));
            attr("spacing", layoutNumber(l.spacingMm));
            attr("rowspacing", layoutNumber(l.rowSpacingMm));
            attr("first", QString::number(l.firstLabel));
        }

        // The reader calls addBand and addGroup in file order, so the order of parts() is also the
        // order in which a loaded report is built.
        for (const Part& p : parts(r)) {
            if (p.sub) fail(QStringLiteral("apakšdetaļa \"%1\"").arg(p.sub->name));
            if (p.group) {
                // The file holds a group's field names but no key function, so a group with one is
                // refused.
                if (p.group->key)
                    fail(QStringLiteral("grupa \"%1\" ar atslēgas notikumu").arg(p.group->name));
                w.writeStartElement(QStringLiteral("group"));
                attr("name", p.group->name);
                attr("fields", p.group->fields.join(QLatin1Char(';')));
                // Header before footer: groupBand() on the reading side expects them in this
                // order.
                band(*p.group->header());
                band(*p.group->footer());
                w.writeEndElement();
            } else {
                band(*p.band);
            }
        }
        for (const auto& s : r.sums()) {
            if (expressionSum(*s)) continue;
            if (s->valueOf && s->formula.isEmpty())
                fail(QStringLiteral("summa \"%1\" bez izteiksmes teksta").arg(s->name));
            w.writeEmptyElement(QStringLiteral("sum"));
            attr("name", s->name);
            attr("mode", word(kSumModes, s->mode));
            text("field", s->field);
            text("expression", s->formula);
            // Bands and groups are referred to by name, which resolve() looks up again in the
            // loaded report.
            if (s->over) attr("over", s->over->name);
            if (s->resetGroup) attr("reset", s->resetGroup->name);
            flag("suppressed", s->includeSuppressed);
        }
        w.writeEndElement();
        w.writeEndDocument();
        return out;
    }
};

// Fills a Report that the caller owns. Pending and SumPlace hold plain pointers into it until
// resolve() runs, and a failure on the way leaves it half filled, so the caller has to discard it
// then.
struct LayoutReader {
    QXmlStreamReader x;
    Report& r;
    QSet<QString> names;
    // An entry in expressions has either element or sum set, and text is the expression's source.
    // In sumRefs the element is set and text is the name of the sum it shows.
    struct Pending {
        Element* element = nullptr;
        Sum* sum = nullptr;
        QString text;
    };
    std::vector<Pending> expressions, sumRefs;
    // An empty over or reset means that the sum names no such band or group.
    struct SumPlace {
        Sum* sum;
        QString over, reset;
    };
    std::vector<SumPlace> sumPlaces;

    LayoutReader(const QByteArray& xml, Report& report) : x(xml), r(report) {}

    // The line number is where the parser stands now. resolve() runs after the last element, so
    // its own messages also name the sum or element concerned.
    [[noreturn]] void fail(const QString& why) const {
        throw core::Error(x.lineNumber() > 0 ? lt("%1 (%2. rinda)").arg(why).arg(x.lineNumber()) : why);
    }
    // Reads from the start tag the parser is on, so a tag's attributes must be taken before
    // anything moves the parser on. A missing attribute and an empty one look alike here; has()
    // tells them apart.
    QString attr(const char* name) const { return x.attributes().value(QLatin1String(name)).toString(); }
    bool has(const char* name) const { return x.attributes().hasAttribute(QLatin1String(name)); }
    double number(const char* name, double fallback) const {
        if (!has(name)) return fallback;
        bool ok = false;
        const double v = attr(name).toDouble(&ok);
        if (!ok || !std::isfinite(v)) fail(lt("\"%1\" nav skaitlis").arg(QLatin1String(name)));
        // every measure of a layout is millimetres, points or degrees: ten metres is far past any
        // real page, and a value past it would only overflow the painter's coordinates
        if (std::fabs(v) > kLayoutNumberBound)
            fail(lt("\"%1\" %2 ir ārpus pieļaujamā (līdz %3)")
                     .arg(QLatin1String(name), attr(name).left(40), QString::number(kLayoutNumberBound)));
        // Turns -0.0 into plain 0.0, so a zero measure carries no sign.
        return v == 0 ? 0.0 : v;
    }
    int integer(const char* name, int fallback) const {
        if (!has(name)) return fallback;
        bool ok = false;
        const int v = attr(name).toInt(&ok);
        if (!ok) fail(lt("\"%1\" nav vesels skaitlis").arg(QLatin1String(name)));
        return v;
    }
    bool flag(const char* name, bool fallback) const {
        if (!has(name)) return fallback;
        const QString v = attr(name);
        if (v != QLatin1String("0") && v != QLatin1String("1"))
            fail(lt("\"%1\" nav 0 vai 1").arg(QLatin1String(name)));
        return v == QLatin1String("1");
    }
    // A missing attribute gives the fallback, but an unknown word is an error, so a misspelt value
    // isn't silently replaced by a default.
    template <class E> E wordOf(const Words<E>& words, const char* name, E fallback, const char* what) const {
        if (!has(name)) return fallback;
        const auto v = fromWord(words, attr(name));
        if (!v) fail(lt("nezināms %1 \"%2\"").arg(lt(what), attr(name)));
        return *v;
    }
    // Besides refusing child elements, this moves the parser past the current element's end tag.
    // Without the call, the loop in read() would meet that end tag, take it for the end of the
    // layout and stop early.
    void noContent() {
        if (x.readNextStartElement()) fail(lt("lieks elements \"%1\"").arg(x.name()));
    }

    void element(Band& b) {
        const auto kind = fromWord(kElementKinds, attr("kind"));
        if (!kind) fail(lt("nezināms elementa veids \"%1\"").arg(attr("kind")));
        const QString name = attr("name");
        if (name.isEmpty()) fail(lt("elementam nav nosaukuma"));
        // Names are compared in upper case across the whole report, so "Total" in one band and
        // "TOTAL" in another clash.
        if (names.contains(name.toUpper())) fail(lt("divi elementi \"%1\"").arg(name));
        names.insert(name.toUpper());
        // Elements of all kinds are created as labels and get their real kind just after. Missing
        // measures give a box 30 wide and 5 high at 0, 0.
        Element* e = b.addLabel(name, number("left", 0), number("top", 0), number("width", 30),
                                number("height", 5), attr("caption"));
        e->kind = *kind;
        QFont f = defaultFont(number("size", 10), flag("bold", false));
        if (has("font")) f.setFamily(attr("font"));
        f.setItalic(flag("italic", false));
        f.setUnderline(flag("underline", false));
        // The bound in number() lets 0 and negative sizes through, so the font size needs its own
        // check.
        if (f.pointSizeF() <= 0) fail(QStringLiteral("elementa \"%1\" burtu izmērs").arg(name));
        e->font = f;
        if (has("align")) {
            Qt::Alignment a;
            for (const QString& part : attr("align").split(QLatin1Char('|'))) {
                const auto v = fromWord(kAlignments, part);
                if (!v) fail(QStringLiteral("nezināms līdzinājums \"%1\"").arg(part));
                a |= *v;
            }
            e->align = a;
        }
        e->enabled = flag("enabled", true);
        e->stretch = flag("wrap", false);
        e->autoSize = flag("autosize", false);
        e->rotation = number("rotation", 0);
        e->field = attr("field");
        e->mask = attr("mask");
        // Both references wait for resolve(): the writer puts the sums after the bands, so the
        // sums an element names are usually not read yet.
        if (has("expression")) expressions.push_back({e, nullptr, attr("expression")});
        if (has("sum")) sumRefs.push_back({e, nullptr, attr("sum")});
        e->sys = wordOf(kSysKinds, "sys", SysDataKind::PageNumber, "sistēmas datu veids");
        e->shape = wordOf(kShapes, "shape", ShapeKind::HLine, "figūras veids");
        e->penMm = number("pen", 0.2);
        e->penStyle = wordOf(kPenStyles, "penstyle", Qt::SolidLine, "līnijas veids");
        while (x.readNextStartElement()) {
            if (x.name() != QLatin1String("picture")) fail(lt("lieks elements \"%1\"").arg(x.name()));
            // readElementText stops at the picture's end tag, which lets the loop go on to the
            // next child. fromBase64 skips characters outside its alphabet, such as line breaks,
            // and the null check below catches data that gives no image.
            const QByteArray png = QByteArray::fromBase64(x.readElementText().toLatin1());
            e->image = QImage::fromData(png, "PNG");
            if (e->image.isNull()) fail(QStringLiteral("elementa \"%1\" attēls nav PNG").arg(name));
        }
    }

    // Has to run before bandContent(), which moves the parser off the band's start tag. It sets
    // the name and height again, so the 0 height that callers pass to addBand or addChild is only
    // a placeholder.
    void bandAttributes(Band& b) {
        b.name = attr("name");
        b.height = number("height", 0);
        if (b.height < 0) fail(QStringLiteral("joslas \"%1\" augstums").arg(b.name));
        b.enabled = flag("enabled", true);
        b.newPageBefore = flag("newpage", false);
        b.alignBottom = flag("bottom", false);
        b.repeatOnNewPage = flag("repeat", false);
        if (has("frame")) {
            for (const QString& side : attr("frame").split(QLatin1Char('|'))) {
                if (side == QLatin1String("top"))
                    b.frame.top = true;
                else if (side == QLatin1String("bottom"))
                    b.frame.bottom = true;
                else if (side == QLatin1String("left"))
                    b.frame.left = true;
                else if (side == QLatin1String("right"))
                    b.frame.right = true;
                else
                    fail(QStringLiteral("nezināma rāmja mala \"%1\"").arg(side));
            }
        }
        b.frame.penMm = number("framepen", 0.2);
        b.frame.style = wordOf(kPenStyles, "framestyle", Qt::SolidLine, "līnijas veids");
    }

    // Reads up to the band's own end tag and calls itself for a child band, so nested chains come
    // back as they were written.
    void bandContent(Band& b) {
        while (x.readNextStartElement()) {
            if (x.name() == QLatin1String("element")) {
                element(b);
            } else if (x.name() == QLatin1String("band")) {
                // One child per band: a second one fails even when its kind is right.
                if (attr("kind") != QLatin1String("Child") || b.child())
                    fail(QStringLiteral("joslā \"%1\" var būt viena pakārtota josla").arg(b.name));
                Band* c = b.addChild(attr("name"), 0);
                bandAttributes(*c);
                bandContent(*c);
            } else {
                fail(lt("lieks elements \"%1\"").arg(x.name()));
            }
        }
    }

    // A group already has its header and footer bands once addGroup returns, so the content is
    // read into them and no band is added. A missing band or the wrong order is an error.
    void groupBand(Band& b, const char* kind) {
        if (!x.readNextStartElement() || x.name() != QLatin1String("band") ||
            attr("kind") != QLatin1String(kind))
            fail(lt("grupai trūkst joslas %1").arg(QLatin1String(kind)));
        bandAttributes(b);
        bandContent(b);
    }

    void read() {
        if (!x.readNextStartElement() || x.name() != QLatin1String("layout") ||
            attr("format") != kLayoutFormat)
            fail(lt("tas nav izkārtojuma fails"));
        // A missing version reads as 0 and is refused below. A newer one is refused before
        // anything is loaded, so its content is never read by older rules.
        const int version = integer("version", 0);
        if (version > kLayoutVersion)
            fail(lt("izkārtojuma versija %1 ir jaunāka par šīs programmas %2")
                     .arg(version)
                     .arg(kLayoutVersion));
        if (version < 1) fail(lt("nav izkārtojuma versijas"));
        r.title = attr("title");
        r.printIfEmpty = flag("printifempty", false);
        r.firstPageHeader = flag("firstpageheader", true);
        r.lastPageFooter = flag("lastpagefooter", false);
        // The sections may come in any order, because references between them are settled in
        // resolve().
        while (x.readNextStartElement()) {
            const auto n = x.name();
            if (n == QLatin1String("page")) {
                PageSetup& p = r.page;
                p.paper = wordOf(kPapers, "paper", PageSetup::Paper::A4, "papīrs");
                // The size is read and checked for each paper, not just Custom; files without it
                // get 210 x 297, which passes.
                p.customMm = QSizeF(number("width", 210), number("height", 297));
                if (p.customMm.width() <= 0 || p.customMm.height() <= 0) fail(lt("lapas izmērs"));
                p.landscape = flag("landscape", false);
                p.leftMm = number("left", 10);
                p.topMm = number("top", 10);
                p.rightMm = number("right", 10);
                p.bottomMm = number("bottom", 10);
                noContent();
            } else if (n == QLatin1String("labels")) {
                LabelSheet& l = r.labels;
                l.columns = integer("columns", 1);
                l.widthMm = number("width", 0);
                l.spacingMm = number("spacing", 0);
                l.rowSpacingMm = number("rowspacing", 0);
                l.firstLabel = integer("first", 0);
                // Accepts 1 to 100 columns and a first label from 0 to 10000; 0 columns fails, and
                // so does a negative label width.
                if (l.columns < 1 || l.columns > 100 || l.firstLabel < 0 || l.firstLabel > 10000 ||
                    l.widthMm < 0)
                    fail(lt("uzlīmju lapas iestatījumi"));
                noContent();
            } else if (n == QLatin1String("band")) {
                const auto kind = fromWord(kBandKinds, attr("kind"));
                if (!kind) fail(lt("nezināms joslas veids \"%1\"").arg(attr("kind")));
                Band* b = r.addBand(*kind, attr("name"), 0);
                bandAttributes(*b);
                bandContent(*b);
            } else if (n == QLatin1String("group")) {
                const QString fields = attr("fields");
                // Splitting an empty string would give a list with one empty field name, so no
                // fields is handled apart. "a;b" gives two.
                Group* g = r.addGroup(attr("name"),
                                      fields.isEmpty() ? QStringList() : fields.split(QLatin1Char(';')));
                if (g->name.isEmpty()) fail(QStringLiteral("grupai nav nosaukuma"));
                groupBand(*g->header(), "GroupHeader");
                groupBand(*g->footer(), "GroupFooter");
                noContent();
            } else if (n == QLatin1String("sum")) {
                const QString name = attr("name");
                // A sum named with a leading '=' would be taken for one made by an expression and
                // skipped at the next save.
                if (name.isEmpty() || name.startsWith(QLatin1Char('=')))
                    fail(QStringLiteral("summas nosaukums \"%1\"").arg(name));
                // Compared exactly, as in resolve(), so unlike element names "total" and "Total"
                // are two different sums.
                for (const auto& s : r.sums())
                    if (s->name == name) fail(QStringLiteral("divas summas \"%1\"").arg(name));
                Sum* s = r.addSum(name, attr("field"));
                s->mode = wordOf(kSumModes, "mode", Sum::Mode::Sum, "summas veids");
                s->includeSuppressed = flag("suppressed", false);
                if (has("expression")) expressions.push_back({nullptr, s, attr("expression")});
                sumPlaces.push_back({s, attr("over"), attr("reset")});
                noContent();
            } else {
                fail(lt("lieks elements \"%1\"").arg(n));
            }
        }
        // readNextStartElement returns false on an error as well as at the end tag, so without
        // this check a file cut off halfway would load as a shorter report.
        if (x.hasError()) fail(x.errorString());
        // Reads on past the closing layout tag, because the parser reports extra content there,
        // such as a second root element, only once it is asked to go further.
        x.readNext();
        while (!x.atEnd() && (x.isWhitespace() || x.isComment() || x.isEndDocument()))
            x.readNext();
        if (x.hasError()) fail(x.errorString());
        resolve();
    }

    // Runs once the whole file is read. Expressions come last, when the sums of the file are in
    // the report and have their bands and groups, since parse() is given the report to work with.
    void resolve() {
        for (const SumPlace& p : sumPlaces) {
            if (!p.over.isEmpty() && !(p.sum->over = r.band(p.over)))
                fail(QStringLiteral("summai \"%1\" nav joslas \"%2\"").arg(p.sum->name, p.over));
            if (!p.reset.isEmpty()) {
                for (const auto& g : r.groups())
                    if (g->name == p.reset) p.sum->resetGroup = g.get();
                if (!p.sum->resetGroup)
                    fail(QStringLiteral("summai \"%1\" nav grupas \"%2\"").arg(p.sum->name, p.reset));
            }
        }
        // At this point the report holds just the sums read from the file, so an element can't
        // name one that an expression makes later. An unknown name is an error, not an empty
        // field.
        for (const Pending& p : sumRefs) {
            for (const auto& s : r.sums())
                if (s->name == p.text) p.element->sum = s.get();
            if (!p.element->sum)
                fail(QStringLiteral("elementam \"%1\" nav summas \"%2\"").arg(p.element->name, p.text));
        }
        for (const Pending& p : expressions) {
            const Expression e = Expression::parse(p.text, r);
            if (p.element) {
                p.element->expression = e.hook(r);
                // The source text is kept beside the hook, because the writer refuses an
                // expression without it; a loaded layout can thus be saved again.
                p.element->formula = p.text;
            } else {
                p.sum->valueOf = e.number(r);
                p.sum->formula = p.text;
            }
        }
    }
};

} // namespace

// Looks at the last suffix alone, in either case: "a.QR2" is a layout file, "a.qr2.bak" is not.
bool isLayoutFile(const QString& path) {
    return QFileInfo(path).suffix().compare(QLatin1String("qr2"), Qt::CaseInsensitive) == 0;
}

QByteArray layoutXml(const Report& report) {
    return LayoutWriter{report}.write();
}

void saveLayout(const Report& report, const QString& path) {
    // The XML is built in full before the file is opened, so a report the writer refuses leaves an
    // existing file untouched.
    const QByteArray xml = layoutXml(report);
    QSaveFile f(path);
    // QSaveFile writes to a temporary file and replaces the target on commit. A failed open or
    // short write skips the commit, and the old file stays.
    if (!f.open(QIODevice::WriteOnly) || f.write(xml) != xml.size() || !f.commit())
        throw core::Error(lt("Izkārtojuma failu %1 nevar ierakstīt").arg(path));
}

std::unique_ptr<Report> loadLayoutXml(const QByteArray& xml, const QString& fileName) {
    auto report = std::make_unique<Report>();
    try {
        LayoutReader(xml, *report).read();
    } catch (const core::Error& e) {
        // Adds the file name to the reader's message. The half-built report is freed as the
        // exception leaves, so the caller gets a complete report or none.
        throw core::Error(lt("Izkārtojuma failu %1 nevar ielādēt: %2").arg(fileName, e.message()));
    }
    return report;
}

std::unique_ptr<Report> loadLayout(const QString& path) {
    // The file is read before loadLayoutXml is entered, so errors from readOuterFile reach the
    // caller without the wording added there.
    return loadLayoutXml(core::readOuterFile(path, core::OuterFile::ReportModel), path);
}

} // namespace rep
