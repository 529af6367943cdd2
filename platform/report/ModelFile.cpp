#include "platform/report/ModelFile.h"

#include "platform/core/Error.h"
#include "platform/core/FileLimits.h"
#include "platform/core/OuterValues.h"
#include "platform/report/ModelParts.h"

#include <QBuffer>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <algorithm>
#include <cmath>

namespace rep {

using namespace model;

namespace {

// Has to match the "format" value of a file exactly; it is what tells a model from other JSON.
const QString kFormat = QStringLiteral("zovade-report-model");
// Written to each file and the one version loading accepts, so raising it makes the files saved
// before unreadable unless loadModelJson learns to take them.
constexpr int kVersion = 1;
const QString kFormatName = QStringLiteral("atskaites modeļa");

// Bounds that keep a loaded model within what pages hold, so no value of a file can send the
// engine far off the paper.
constexpr double kMaxMm = 5000;
// Upper bound for the line widths of frames and elements alike.
constexpr double kMaxPenMm = 50;
// Upper bound for a font size in points; the lower bound, 0.5, stands where the font is read.
constexpr double kMaxPoints = 500;

// ---- saving ----

template <class Sig> void putHook(QJsonObject& o, const char* key, const Hook<Sig>& h) {
    if (!h.name().isEmpty())
        o.insert(QLatin1String(key), h.name());
    else if (h)
        o.insert(QLatin1String(key), QJsonValue::Null);
}

// The same three states as putHook, under the fixed key "rows", so an object can hold one such
// binding.
void putRows(QJsonObject& o, const RowsRef& r) {
    if (!r.name().isEmpty())
        o.insert(QStringLiteral("rows"), r.name());
    else if (r)
        o.insert(QStringLiteral("rows"), QJsonValue::Null);
}

// These keys and the ones Reader::font asks for must stay the same; a key missing there silently
// falls back to the default font's value.
QJsonObject fontObject(const QFont& f) {
    return QJsonObject{
        {QStringLiteral("family"), f.family()},       {QStringLiteral("size"), f.pointSizeF()},
        {QStringLiteral("weight"), int(f.weight())},  {QStringLiteral("italic"), f.italic()},
        {QStringLiteral("underline"), f.underline()}, {QStringLiteral("strikeOut"), f.strikeOut()}};
}

// The picture is encoded into memory through a buffer over the byte array. PNG loses no pixels,
// and base64 is plain ASCII, so the Latin-1 conversion is exact.
QString pngBase64(const QImage& image) {
    QByteArray png;
    QBuffer buf(&png);
    buf.open(QIODevice::WriteOnly);
    image.save(&buf, "PNG");
    return QString::fromLatin1(png.toBase64());
}

// Builds the JSON tree without changing the report. As in any aggregate, members are set in their
// order, so r must come before the band list made from it.
struct Writer {
    const Report& r;
    std::vector<const Band*> bands = allBands(r);

    // Position by address, or -1 when the pointer belongs to no part of this list; the callers
    // turn -1 into an error before they write it.
    template <class T> static int indexIn(const std::vector<std::unique_ptr<T>>& v, const T* p) {
        for (size_t i = 0; i < v.size(); ++i)
            if (v[i].get() == p) return int(i);
        return -1;
    }
    // Stops the save when a reference leads out of this report, since no position could stand for
    // it. It does not return, so the code after a call may use the index without another test.
    [[noreturn]] static void foreign(const QString& who, const QString& what) {
        throw core::Error(
            QStringLiteral("Atskaites modeli nevar saglabāt: %1 norāda uz %2, kas nav šajā atskaitē")
                .arg(who, what));
    }

    QJsonObject element(const Element& e) {
        QJsonObject o{{QStringLiteral("name"), e.name},
                      {QStringLiteral("kind"), word(kElementKinds, e.kind)},
                      {QStringLiteral("left"), e.left},
                      {QStringLiteral("top"), e.top},
                      {QStringLiteral("width"), e.width},
                      {QStringLiteral("height"), e.height},
                      {QStringLiteral("font"), fontObject(e.font)},
                      {QStringLiteral("align"), alignmentWords(e.align)},
                      {QStringLiteral("enabled"), e.enabled},
                      {QStringLiteral("stretch"), e.stretch},
                      {QStringLiteral("autoSize"), e.autoSize},
                      {QStringLiteral("charset"), e.charset},
                      {QStringLiteral("rotation"), e.rotation},
                      {QStringLiteral("caption"), e.caption},
                      {QStringLiteral("field"), e.field},
                      {QStringLiteral("mask"), e.mask},
                      {QStringLiteral("sys"), word(kSysKinds, e.sys)},
                      {QStringLiteral("imageFile"), e.imageFile},
                      {QStringLiteral("shape"), word(kShapes, e.shape)},
                      {QStringLiteral("penMm"), e.penMm},
                      {QStringLiteral("penStyle"), word(kPenStyles, e.penStyle)}};
        // Bindings are added after the plain values because their key may be left out altogether,
        // which the initializer list cannot express.
        putRows(o, e.rows);
        putHook(o, "expression", e.expression);
        putHook(o, "onPrint", e.onPrint);
        // A sum is saved as its position in the "sums" array, not by name, as two sums may share a
        // name.
        if (e.sum) {
            const int i = indexIn(r.sums(), e.sum);
            if (i < 0) foreign(QStringLiteral("elements %1").arg(e.name), QStringLiteral("summu"));
            o.insert(QStringLiteral("sum"), i);
        }
        // Written only for an element that holds a picture; the reader takes a missing key as no
        // picture.
        if (!e.image.isNull()) o.insert(QStringLiteral("image"), pngBase64(e.image));
        return o;
    }

    QJsonObject band(const Band& b) {
        QJsonObject o{{QStringLiteral("kind"), word(kBandKinds, b.kind)},
                      {QStringLiteral("name"), b.name},
                      {QStringLiteral("height"), b.height},
                      {QStringLiteral("enabled"), b.enabled},
                      {QStringLiteral("newPageBefore"), b.newPageBefore},
                      {QStringLiteral("alignBottom"), b.alignBottom},
                      {QStringLiteral("frame"),
                       QJsonObject{{QStringLiteral("top"), b.frame.top},
                                   {QStringLiteral("bottom"), b.frame.bottom},
                                   {QStringLiteral("left"), b.frame.left},
                                   {QStringLiteral("right"), b.frame.right},
                                   {QStringLiteral("penMm"), b.frame.penMm},
                                   {QStringLiteral("style"), word(kPenStyles, b.frame.style)}}}};
        // Written only when set. Without the key the reader leaves the value the new band starts
        // with.
        if (b.repeatOnNewPage) o.insert(QStringLiteral("repeatOnNewPage"), true);
        putRows(o, b.rows);
        putHook(o, "beforePrint", b.beforePrint);
        putHook(o, "afterPrint", b.afterPrint);
        QJsonArray elements;
        for (const auto& e : b.elements())
            elements.append(element(*e));
        o.insert(QStringLiteral("elements"), elements);
        // Recursive: a child is written inside its owner, and a child of that child inside it in
        // turn, so a chain of bands becomes as many nested objects.
        if (b.child()) o.insert(QStringLiteral("child"), band(*b.child()));
        return o;
    }

    QJsonObject sum(const Sum& s) {
        QJsonObject o{{QStringLiteral("name"), s.name},
                      {QStringLiteral("mode"), word(kSumModes, s.mode)},
                      {QStringLiteral("field"), s.field},
                      {QStringLiteral("includeSuppressed"), s.includeSuppressed}};
        putHook(o, "valueOf", s.valueOf);
        // The position counts through allBands, not through the top entries of "bands". The reader
        // calls allBands on the rebuilt report and takes the same position, so a change to that
        // order changes what saved numbers mean.
        if (s.over) {
            const auto it = std::find(bands.begin(), bands.end(), s.over);
            if (it == bands.end()) foreign(QStringLiteral("summa %1").arg(s.name), QStringLiteral("joslu"));
            o.insert(QStringLiteral("over"), int(it - bands.begin()));
        }
        // Position among the groups alone, in the order they were added; other bands between them
        // do not count.
        if (s.resetGroup) {
            const int i = indexIn(r.groups(), s.resetGroup);
            if (i < 0) foreign(QStringLiteral("summa %1").arg(s.name), QStringLiteral("grupu"));
            o.insert(QStringLiteral("resetGroup"), i);
        }
        return o;
    }

    // QJsonObject keeps its keys sorted, so the order of the keys here does not show in the file.
    // Order carries meaning only in the arrays: bands, elements, key fields and sums.
    QJsonObject report() {
        const PageSetup& p = r.page;
        QJsonObject o{{QStringLiteral("format"), kFormat},
                      {QStringLiteral("version"), kVersion},
                      {QStringLiteral("title"), r.title},
                      {QStringLiteral("printIfEmpty"), r.printIfEmpty},
                      {QStringLiteral("firstPageHeader"), r.firstPageHeader},
                      {QStringLiteral("lastPageFooter"), r.lastPageFooter},
                      {QStringLiteral("previewZoom"), word(kZooms, r.previewZoom)},
                      {QStringLiteral("previewPercent"), r.previewPercent},
                      {QStringLiteral("page"), QJsonObject{{QStringLiteral("paper"), word(kPapers, p.paper)},
                                                           {QStringLiteral("widthMm"), p.customMm.width()},
                                                           {QStringLiteral("heightMm"), p.customMm.height()},
                                                           {QStringLiteral("landscape"), p.landscape},
                                                           {QStringLiteral("leftMm"), p.leftMm},
                                                           {QStringLiteral("topMm"), p.topMm},
                                                           {QStringLiteral("rightMm"), p.rightMm},
                                                           {QStringLiteral("bottomMm"), p.bottomMm}}}};
        putRows(o, r.rows);
        putHook(o, "beforePrint", r.beforePrint);
        putHook(o, "afterPrint", r.afterPrint);
        putHook(o, "onRow", r.onRow);
        putHook(o, "onStartPage", r.onStartPage);
        putHook(o, "clock", r.clock);
        putHook(o, "afterPreview", r.afterPreview);
        QJsonArray list;
        // Each part is a group, a sub-detail or a plain band. The bands of the first two are
        // written inside their entry, so a header and its footer cannot be separated in the file.
        for (const Part& part : parts(r)) {
            if (part.group) {
                const Group& g = *part.group;
                QJsonObject go{{QStringLiteral("name"), g.name},
                               {QStringLiteral("fields"), QJsonArray::fromStringList(g.fields)}};
                putHook(go, "key", g.key);
                list.append(QJsonObject{{QStringLiteral("group"), go},
                                        {QStringLiteral("header"), band(*g.header())},
                                        {QStringLiteral("footer"), band(*g.footer())}});
            } else if (part.sub) {
                const SubDetail& s = *part.sub;
                QJsonObject so{{QStringLiteral("name"), s.name}, {QStringLiteral("enabled"), s.enabled}};
                putRows(so, s.rows);
                putHook(so, "onMasterRow", s.onMasterRow);
                list.append(QJsonObject{{QStringLiteral("subDetail"), so},
                                        {QStringLiteral("header"), band(*s.header())},
                                        {QStringLiteral("band"), band(*s.band())},
                                        {QStringLiteral("footer"), band(*s.footer())}});
            } else {
                list.append(band(*part.band));
            }
        }
        o.insert(QStringLiteral("bands"), list);
        // Kept in the order of the report, because elements refer to sums by their place in this
        // array.
        QJsonArray sums;
        for (const auto& s : r.sums())
            sums.append(sum(*s));
        o.insert(QStringLiteral("sums"), sums);
        return o;
    }
};

// ---- loading ----

// Stands for rows a file names but the loading code does not have.
class UnboundRows : public Rows {
public:
    bool isOpen() const override { fail(); }
    bool first() override { fail(); }
    bool next() override { fail(); }
    bool eof() const override { fail(); }
    bool isEmpty() const override { fail(); }
    bool isLast() const override { fail(); }
    QVariant value(const QString&) const override { fail(); }

private:
    // Marked as not returning, which lets the overrides above go without a return value.
    [[noreturn]] static void fail() {
        throw core::Error(QStringLiteral("Atskaitei nav piesaistīti dati, ko nosaka tās modelis"));
    }
};

// One object serves all unbound rows, as it has no state. It is static because RowsRef is given a
// bare pointer that has to outlive this call.
Rows* unboundRows() {
    static UnboundRows rows;
    return &rows;
}

template <class Sig> struct Unbound;
template <class R, class... A> struct Unbound<R(A...)> {
    static std::function<R(A...)> make(const QString& what) {
        // Keeps its own copy of the text, since it may be called long after the reader is gone.
        // The lambda never returns, so it needs no value of type R.
        return [what](A...) -> R {
            throw core::Error(QStringLiteral("Atskaitei nav piesaistīts notikums: %1").arg(what));
        };
    }
};

// Fills a report from the JSON tree. Two texts go along with the values: `where` is the path in
// the file, used in errors, and `label` names the owner for the user in the list of unbound
// bindings. The first wrong value throws, which leaves the report half filled; loadModelJson
// guards against that.
struct Reader {
    QString file;
    const ModelNames& names;
    ModelLoad load;

    [[noreturn]] void fail(const QString& where, const QString& what) const {
        throw core::Error(
            core::outerLineMessage(core::OuterPlace{file, 0}, where + QStringLiteral(": ") + what));
    }
    // Builds paths step by step: "bands[2].elements[0]" and the key left give
    // "bands[2].elements[0].left".
    static QString at(const QString& where, const char* key) {
        return where + QLatin1Char('.') + QLatin1String(key);
    }

    QJsonValue value(const QJsonObject& o, const char* key) const { return o.value(QLatin1String(key)); }

    double number(const QJsonObject& o, const char* key, const QString& where, double def, double lo,
                  double hi) const {
        const QJsonValue v = value(o, key);
        // A missing key is fine and takes the default without a range check; a null is not missing
        // and is refused as no number. The other readers of plain values treat the two the same
        // way.
        if (v.isUndefined()) return def;
        if (!v.isDouble()) fail(at(where, key), QStringLiteral("nav skaitlis"));
        const double d = v.toDouble();
        // The finite test comes first because NaN compares false with both bounds and would pass
        // them.
        if (!std::isfinite(d) || d < lo || d > hi)
            fail(at(where, key), QStringLiteral("%1 ir ārpus robežām %2…%3").arg(d).arg(lo).arg(hi));
        return d;
    }
    int whole(const QJsonObject& o, const char* key, const QString& where, int def, int lo, int hi) const {
        // The range is checked before the conversion, so the cast to int cannot overflow. A value
        // of 2.0 is taken as 2, while 2.5 is refused.
        const double d = number(o, key, where, def, lo, hi);
        if (d != std::floor(d)) fail(at(where, key), QStringLiteral("nav vesels skaitlis"));
        return int(d);
    }
    bool flag(const QJsonObject& o, const char* key, const QString& where, bool def) const {
        const QJsonValue v = value(o, key);
        if (v.isUndefined()) return def;
        if (!v.isBool()) fail(at(where, key), QStringLiteral("nav true vai false"));
        return v.toBool();
    }
    QString text(const QJsonObject& o, const char* key, const QString& where, const QString& def) const {
        const QJsonValue v = value(o, key);
        if (v.isUndefined()) return def;
        if (!v.isString()) fail(at(where, key), QStringLiteral("nav teksts"));
        return v.toString();
    }
    template <class E>
    E kind(const QJsonObject& o, const char* key, const QString& where, const Words<E>& words, E def) const {
        const QJsonValue v = value(o, key);
        if (v.isUndefined()) return def;
        // For a value that is not text toString gives an empty string, so the separate isString
        // test below is what surely refuses a number or a null.
        const std::optional<E> k = fromWord(words, v.toString());
        if (!v.isString() || !k) fail(at(where, key), QStringLiteral("nezināma vērtība %1").arg(shown(v)));
        return *k;
    }
    QJsonObject object(const QJsonObject& o, const char* key, const QString& where) const {
        const QJsonValue v = value(o, key);
        // A missing object reads as an empty one, so the keys asked of it afterwards all fall back
        // to their defaults.
        if (v.isUndefined()) return {};
        if (!v.isObject()) fail(at(where, key), QStringLiteral("nav objekts"));
        return v.toObject();
    }
    QJsonArray array(const QJsonObject& o, const char* key, const QString& where) const {
        const QJsonValue v = value(o, key);
        if (v.isUndefined()) return {};
        if (!v.isArray()) fail(at(where, key), QStringLiteral("nav saraksts"));
        return v.toArray();
    }
    static QString shown(const QJsonValue& v) {
        QString t = v.toString();
        if (!v.isString()) { // the value as the file writes it, without the list it is put in
            // QJsonDocument writes only arrays and objects, so the value is put in a list and the
            // brackets are cut off again: 2 becomes [2] and then 2.
            t = QString::fromUtf8(QJsonDocument(QJsonArray{v}).toJson(QJsonDocument::Compact));
            t = t.mid(1, t.size() - 2);
        }
        // Keeps a message short when the value is a long text or a whole object: 40 characters and
        // an ellipsis.
        return t.size() > 40 ? t.left(40) + QStringLiteral("…") : t;
    }

    // A name or null; `label` names the owner in the list of what stayed unbound.
    std::optional<QString> binding(const QJsonObject& o, const char* key, const QString& where) const {
        // The counterpart of putHook and putRows: no value for a missing key, an empty string for
        // null, else the name. Empty text in the file is refused, so an empty string from here can
        // only mean null.
        const QJsonValue v = value(o, key);
        if (v.isUndefined()) return std::nullopt;
        if (v.isNull()) return QString();
        if (!v.isString() || v.toString().isEmpty())
            fail(at(where, key), QStringLiteral("nav nosaukums vai null"));
        return v.toString();
    }
    void unbound(const QString& label, const char* key, const QString& name) {
        // Only collected, not an error: the caller gets the list in ModelLoad and decides what to
        // do about it.
        load.unbound << (name.isEmpty()
                             ? QStringLiteral("%1: %2 bez nosaukuma").arg(label, QLatin1String(key))
                             : QStringLiteral("%1: %2 «%3»").arg(label, QLatin1String(key), name));
    }
    template <class Sig>
    void hook(const QJsonObject& o, const char* key, const QString& where, const QString& label,
              Hook<Sig>& h) {
        // Three ways out: no key clears the hook, a name found under this signature binds the real
        // function, and the rest gets one that throws.
        const std::optional<QString> name = binding(o, key, where);
        if (!name) {
            h = nullptr;
            return;
        }
        const std::function<Sig>* f = name->isEmpty() ? nullptr : names.template hook<Sig>(*name);
        if (f) {
            h = Hook<Sig>(*name, *f);
            return;
        }
        const QString what = QStringLiteral("%1: %2").arg(label, QLatin1String(key));
        h = Hook<Sig>(*name,
                      Unbound<Sig>::make(name->isEmpty() ? what : what + QStringLiteral(" «%1»").arg(*name)));
        unbound(label, key, *name);
    }
    void rows(const QJsonObject& o, const QString& where, const QString& label, RowsRef& r) {
        const std::optional<QString> name = binding(o, "rows", where);
        if (!name) {
            r = nullptr;
            return;
        }
        Rows* found = name->isEmpty() ? nullptr : names.rows(*name);
        r = RowsRef(*name, found ? found : unboundRows());
        if (!found) unbound(label, "rows", *name);
    }

    QFont font(const QJsonObject& o, const QString& where, const QFont& def) const {
        // Each attribute falls back on its own to the font passed in, so a file may give just the
        // size and leave the rest.
        QFont f(text(o, "family", where, def.family()));
        f.setPointSizeF(number(o, "size", where, def.pointSizeF(), 0.5, kMaxPoints));
        // 1 to 1000 is the range Qt allows for a font weight.
        f.setWeight(QFont::Weight(whole(o, "weight", where, def.weight(), 1, 1000)));
        f.setItalic(flag(o, "italic", where, def.italic()));
        f.setUnderline(flag(o, "underline", where, def.underline()));
        f.setStrikeOut(flag(o, "strikeOut", where, def.strikeOut()));
        return f;
    }
    Qt::Alignment alignment(const QJsonObject& o, const QString& where, Qt::Alignment def) const {
        const QJsonValue v = value(o, "align");
        if (v.isUndefined()) return def;
        if (!v.isString()) fail(at(where, "align"), QStringLiteral("nav teksts"));
        // Starts with no flags, so an empty text clears the alignment, whereas a missing key keeps
        // the default. Words joined by | are added up, and a repeated word changes nothing.
        Qt::Alignment a;
        for (const QString& w : v.toString().split(QLatin1Char('|'), Qt::SkipEmptyParts)) {
            const std::optional<Qt::AlignmentFlag> f = fromWord(kAlignments, w);
            if (!f) fail(at(where, "align"), QStringLiteral("nezināma vērtība %1").arg(w));
            a |= *f;
        }
        return a;
    }

    // Makes the element through the band's own call for its kind, then sets the properties over
    // what that call chose. The sums have to be in the report already, since the element may point
    // to one.
    void element(Report& r, Band& b, const QJsonObject& o, const QString& where, const QString& bandLabel) {
        const QString name = text(o, "name", where, QString());
        const QString label = bandLabel + QStringLiteral(", elements ") + name;
        const double left = number(o, "left", where, 0, -kMaxMm, kMaxMm);
        const double top = number(o, "top", where, 0, -kMaxMm, kMaxMm);
        const double width = number(o, "width", where, 30, 0, kMaxMm);
        const double height = number(o, "height", where, 5, 0, kMaxMm);
        const QJsonValue k = value(o, "kind");
        // Unlike most keys, the kind has no default: without it there is no telling which call
        // makes the element, so a missing one is refused.
        const std::optional<ElementKind> ek = fromWord(kElementKinds, k.toString());
        if (!k.isString() || !ek)
            fail(at(where, "kind"), QStringLiteral("nezināma vērtība %1").arg(shown(k)));
        Element* e = nullptr;
        // Texts, functions and sums passed here are mere fillers, replaced below. A filler such as
        // PageNumber or HLine stays when the file does not name another value.
        switch (*ek) {
        case ElementKind::Label:
            e = b.addLabel(name, left, top, width, height, QString());
            break;
        case ElementKind::Field:
            e = b.addField(name, left, top, width, height, QString());
            break;
        case ElementKind::Expression:
            e = b.addExpression(name, left, top, width, height, nullptr);
            break;
        case ElementKind::Sum:
            e = b.addSum(name, left, top, width, height, nullptr);
            break;
        case ElementKind::SysData:
            e = b.addSysData(name, left, top, width, height, SysDataKind::PageNumber);
            break;
        case ElementKind::Image:
            e = b.addImage(name, left, top, width, height);
            break;
        case ElementKind::Qr:
            e = b.addQr(name, left, top, width);
            // addQr takes a single size, so a height that differs from the width has to be set
            // afterwards.
            e->height = height;
            break;
        case ElementKind::Ean13:
            e = b.addEan13(name, left, top, width, height);
            break;
        case ElementKind::Shape:
            e = b.addShape(name, left, top, width, height, ShapeKind::HLine);
            break;
        }
        // The element's present value is the default throughout, so a key the file leaves out
        // keeps what the add call set for this kind.
        e->font = font(object(o, "font", where), at(where, "font"), e->font);
        e->align = alignment(o, where, e->align);
        e->enabled = flag(o, "enabled", where, e->enabled);
        e->stretch = flag(o, "stretch", where, e->stretch);
        e->autoSize = flag(o, "autoSize", where, e->autoSize);
        e->charset = whole(o, "charset", where, e->charset, 0, 255);
        e->rotation = number(o, "rotation", where, e->rotation, -360, 360);
        e->caption = text(o, "caption", where, e->caption);
        e->field = text(o, "field", where, e->field);
        e->mask = text(o, "mask", where, e->mask);
        e->sys = kind(o, "sys", where, kSysKinds, e->sys);
        e->imageFile = text(o, "imageFile", where, e->imageFile);
        e->shape = kind(o, "shape", where, kShapes, e->shape);
        e->penMm = number(o, "penMm", where, e->penMm, 0, kMaxPenMm);
        e->penStyle = kind(o, "penStyle", where, kPenStyles, e->penStyle);
        rows(o, where, label, e->rows);
        hook(o, "expression", where, label, e->expression);
        hook(o, "onPrint", where, label, e->onPrint);
        // The upper bound is the last position: with three sums 0 to 2 pass. With none it is -1,
        // so any number is refused before the list is indexed.
        if (!value(o, "sum").isUndefined())
            e->sum = r.sums()[size_t(whole(o, "sum", where, 0, 0, int(r.sums().size()) - 1))].get();
        const QString png = text(o, "image", where, QString());
        if (!png.isEmpty()) {
            // Decoding stops at a wrong character and gives no bytes, which then make a null
            // image, so broken base64 and bytes that are no PNG end in the same error.
            const QByteArray bytes =
                QByteArray::fromBase64(png.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
            e->image = QImage::fromData(bytes, "PNG");
            if (e->image.isNull()) fail(at(where, "image"), QStringLiteral("nav PNG attēls"));
        }
    }

    // Fills a band made by its owner's call; `kind` is what that call made.
    void band(Report& r, Band& b, const QJsonObject& o, const QString& where) {
        // The owner has fixed the kind already, so the file may only repeat it or leave it out. A
        // group's header entry holding a footer, say, is refused here.
        if (kind(o, "kind", where, kBandKinds, b.kind) != b.kind)
            fail(at(where, "kind"), QStringLiteral("šeit jābūt joslai %1").arg(word(kBandKinds, b.kind)));
        b.name = text(o, "name", where, b.name);
        b.height = number(o, "height", where, b.height, 0, kMaxMm);
        b.enabled = flag(o, "enabled", where, b.enabled);
        b.newPageBefore = flag(o, "newPageBefore", where, b.newPageBefore);
        b.alignBottom = flag(o, "alignBottom", where, b.alignBottom);
        b.repeatOnNewPage = flag(o, "repeatOnNewPage", where, b.repeatOnNewPage);
        const QJsonObject fr = object(o, "frame", where);
        const QString fw = at(where, "frame");
        b.frame.top = flag(fr, "top", fw, b.frame.top);
        b.frame.bottom = flag(fr, "bottom", fw, b.frame.bottom);
        b.frame.left = flag(fr, "left", fw, b.frame.left);
        b.frame.right = flag(fr, "right", fw, b.frame.right);
        b.frame.penMm = number(fr, "penMm", fw, b.frame.penMm, 0, kMaxPenMm);
        b.frame.style = kind(fr, "style", fw, kPenStyles, b.frame.style);
        // Built only after the name has been read, so the list of unbound bindings shows the name
        // from the file.
        const QString label = QStringLiteral("josla ") + b.name;
        rows(o, where, label, b.rows);
        hook(o, "beforePrint", where, label, b.beforePrint);
        hook(o, "afterPrint", where, label, b.afterPrint);
        const QJsonArray elements = array(o, "elements", where);
        for (qsizetype i = 0; i < elements.size(); ++i) {
            const QString ew = QStringLiteral("%1.elements[%2]").arg(where).arg(i);
            if (!elements[i].isObject()) fail(ew, QStringLiteral("nav objekts"));
            element(r, b, elements[i].toObject(), ew, label);
        }
        const QJsonObject child = object(o, "child", where);
        // No key and an empty object both mean no child. Otherwise the child is made empty and
        // filled by this same function, so it may have a child in turn.
        if (!child.isEmpty()) {
            Band* c = b.addChild(QString(), 0);
            band(r, *c, child, at(where, "child"));
        }
    }

    // Stricter than object: a missing key is refused too, since a group or sub-detail always has
    // these bands and the file must describe each.
    QJsonObject part(const QJsonObject& o, const char* key, const QString& where) const {
        const QJsonValue v = value(o, key);
        if (!v.isObject()) fail(at(where, key), QStringLiteral("nav joslas objekts"));
        return v.toObject();
    }

    // The order of the steps matters: sums, then bands with their elements and groups, and last
    // the references from sums to bands and groups. Elements need the sums, and the sums need the
    // finished bands, so the sums are visited twice.
    void report(Report& r, const QJsonObject& root) {
        const QString w = QStringLiteral("modelis");
        const QString label = QStringLiteral("atskaite");
        r.title = text(root, "title", w, r.title);
        r.printIfEmpty = flag(root, "printIfEmpty", w, r.printIfEmpty);
        r.firstPageHeader = flag(root, "firstPageHeader", w, r.firstPageHeader);
        r.lastPageFooter = flag(root, "lastPageFooter", w, r.lastPageFooter);
        r.previewZoom = kind(root, "previewZoom", w, kZooms, r.previewZoom);
        r.previewPercent = whole(root, "previewPercent", w, r.previewPercent, 1, 1000);
        const QJsonObject p = object(root, "page", w);
        const QString pw = at(w, "page");
        r.page.paper = kind(p, "paper", pw, kPapers, r.page.paper);
        // At least 1 mm each way, so a page from a file cannot have an empty side; the margins
        // below may be 0.
        r.page.customMm = QSizeF(number(p, "widthMm", pw, r.page.customMm.width(), 1, kMaxMm),
                                 number(p, "heightMm", pw, r.page.customMm.height(), 1, kMaxMm));
        r.page.landscape = flag(p, "landscape", pw, r.page.landscape);
        r.page.leftMm = number(p, "leftMm", pw, r.page.leftMm, 0, kMaxMm);
        r.page.topMm = number(p, "topMm", pw, r.page.topMm, 0, kMaxMm);
        r.page.rightMm = number(p, "rightMm", pw, r.page.rightMm, 0, kMaxMm);
        r.page.bottomMm = number(p, "bottomMm", pw, r.page.bottomMm, 0, kMaxMm);
        rows(root, w, label, r.rows);
        hook(root, "beforePrint", w, label, r.beforePrint);
        hook(root, "afterPrint", w, label, r.afterPrint);
        hook(root, "onRow", w, label, r.onRow);
        hook(root, "onStartPage", w, label, r.onStartPage);
        hook(root, "clock", w, label, r.clock);
        hook(root, "afterPreview", w, label, r.afterPreview);

        // sums first, so elements can print them; what they refer to is set once the bands stand
        const QJsonArray sums = array(root, "sums", w);
        for (qsizetype i = 0; i < sums.size(); ++i) {
            const QString sw = QStringLiteral("sums[%1]").arg(i);
            if (!sums[i].isObject()) fail(sw, QStringLiteral("nav objekts"));
            const QJsonObject so = sums[i].toObject();
            // One sum for each entry, in order, so the position in the file is also the position
            // in the report. That holds only because the report had no sums before.
            Sum* s = r.addSum(text(so, "name", sw, QString()), text(so, "field", sw, QString()));
            s->mode = kind(so, "mode", sw, kSumModes, s->mode);
            s->includeSuppressed = flag(so, "includeSuppressed", sw, s->includeSuppressed);
            hook(so, "valueOf", sw, QStringLiteral("summa ") + s->name, s->valueOf);
        }

        const QJsonArray list = array(root, "bands", w);
        for (qsizetype i = 0; i < list.size(); ++i) {
            const QString bw = QStringLiteral("bands[%1]").arg(i);
            if (!list[i].isObject()) fail(bw, QStringLiteral("nav objekts"));
            const QJsonObject o = list[i].toObject();
            // An entry is told by the key it contains: "group", "subDetail", or neither for a
            // plain band, which is then the entry itself.
            if (o.contains(QStringLiteral("group"))) {
                const QJsonObject go = object(o, "group", bw);
                const QString gw = at(bw, "group");
                const QJsonArray fields = array(go, "fields", gw);
                QStringList keyFields;
                for (const QJsonValue& f : fields) {
                    if (!f.isString()) fail(at(gw, "fields"), QStringLiteral("nav teksts"));
                    keyFields << f.toString();
                }
                // The call makes the header and footer along with the group; the two calls of band
                // below only fill them.
                Group* g = r.addGroup(text(go, "name", gw, QString()), keyFields);
                hook(go, "key", gw, QStringLiteral("grupa ") + g->name, g->key);
                band(r, *g->header(), part(o, "header", bw), at(bw, "header"));
                band(r, *g->footer(), part(o, "footer", bw), at(bw, "footer"));
            } else if (o.contains(QStringLiteral("subDetail"))) {
                const QJsonObject so = object(o, "subDetail", bw);
                const QString sw = at(bw, "subDetail");
                // Made without rows and with height 0; both are set from the file afterwards, the
                // height when its band is read.
                SubDetail* s = r.addSubDetail(text(so, "name", sw, QString()), nullptr, 0);
                s->enabled = flag(so, "enabled", sw, s->enabled);
                const QString label2 = QStringLiteral("apakšsaraksts ") + s->name;
                rows(so, sw, label2, s->rows);
                hook(so, "onMasterRow", sw, label2, s->onMasterRow);
                band(r, *s->header(), part(o, "header", bw), at(bw, "header"));
                band(r, *s->band(), part(o, "band", bw), at(bw, "band"));
                band(r, *s->footer(), part(o, "footer", bw), at(bw, "footer"));
            } else {
                // An entry without a kind is taken as the detail band. The kinds refused next
                // exist only inside an owner, which would be missing here.
                const BandKind k = kind(o, "kind", bw, kBandKinds, BandKind::Detail);
                if (k == BandKind::GroupHeader || k == BandKind::GroupFooter || k == BandKind::SubDetail ||
                    k == BandKind::Child)
                    fail(at(bw, "kind"),
                         QStringLiteral("josla %1 var būt tikai grupā, apakšsarakstā vai zem citas joslas")
                             .arg(word(kBandKinds, k)));
                // Looked up before adding, so a plain band of each kind can come once at most, and
                // a second entry is an error instead of replacing or doubling the first.
                if (r.band(k)) fail(at(bw, "kind"), QStringLiteral("otra josla %1").arg(word(kBandKinds, k)));
                Band* b = r.addBand(k, QString(), 0);
                band(r, *b, o, bw);
            }
        }

        // Taken only now that all bands are made: an earlier list would lack the later ones, and
        // positions would not match those the writer counted.
        const std::vector<const Band*> bands = allBands(r);
        for (qsizetype i = 0; i < sums.size(); ++i) {
            const QString sw = QStringLiteral("sums[%1]").arg(i);
            // That each entry is an object was checked in the first pass over the sums, so it is
            // not tested again.
            const QJsonObject so = sums[i].toObject();
            Sum* s = r.sums()[size_t(i)].get();
            // The list holds pointers to const, but the bands belong to r, which may be changed
            // here, so taking the const away is allowed. With no bands the bound is -1 and any
            // position is refused.
            if (!value(so, "over").isUndefined())
                s->over =
                    const_cast<Band*>(bands[size_t(whole(so, "over", sw, 0, 0, int(bands.size()) - 1))]);
            if (!value(so, "resetGroup").isUndefined())
                s->resetGroup =
                    r.groups()[size_t(whole(so, "resetGroup", sw, 0, 0, int(r.groups().size()) - 1))].get();
        }
    }
};

} // namespace

// The Writer works through the whole report before any text is made, so a reference it refuses
// throws and gives no partial JSON.
QByteArray modelJson(const Report& report) {
    return QJsonDocument(Writer{report}.report()).toJson(QJsonDocument::Indented);
}

void saveModel(const Report& report, const QString& path) {
    // Built before the file is opened, so a model that cannot be saved does not touch the disk.
    const QByteArray json = modelJson(report);
    QSaveFile f(path);
    // QSaveFile writes beside the target and replaces it only in commit. The tests run from left
    // to right, so a failed open or a short write never reaches commit and the old file stays
    // whole.
    if (!f.open(QIODevice::WriteOnly) || f.write(json) != json.size() || !f.commit())
        throw core::Error(
            QStringLiteral("Atskaites modeli nevar saglabāt failā %1: %2").arg(path, f.errorString()));
}

ModelLoad loadModelJson(Report& report, const QByteArray& json, const QString& fileName,
                        const ModelNames& names) {
    // Positions in the file count from 0, so bands or sums already present would shift them and
    // references would lead to the wrong parts.
    if (!report.bands().empty() || !report.sums().empty())
        throw core::Error(QStringLiteral("Atskaites modeli var ielādēt tikai atskaitē bez joslām un summām"));
    const core::OuterPlace place{fileName, 0};
    QJsonParseError err{};
    const QJsonDocument doc = QJsonDocument::fromJson(json, &err);
    if (err.error != QJsonParseError::NoError) {
        // the line the reading stopped at: a cut file names its end
        const int line = int(json.left(err.offset).count('\n')) + 1;
        throw core::Error(core::outerFormatMessage(core::OuterPlace{fileName, line}, kFormatName));
    }
    if (!doc.isObject()) throw core::Error(core::outerFormatMessage(place, kFormatName));
    const QJsonObject root = doc.object();
    // A missing or non-text format reads as an empty string and is refused along with a foreign
    // one, before any other key is looked at.
    if (root.value(QStringLiteral("format")).toString() != kFormat)
        throw core::Error(core::outerFormatMessage(place, kFormatName));
    const QJsonValue version = root.value(QStringLiteral("version"));
    // Only the number itself passes: 1 and 1.0 are the same in JSON, while the text "1", a missing
    // version or 2 is refused.
    if (!version.isDouble() || version.toDouble() != kVersion)
        throw core::Error(
            core::outerLineMessage(place, QStringLiteral("modeļa versija %1 nav zināma (zināma ir %2)")
                                              .arg(Reader::shown(version))
                                              .arg(kVersion)));
    // First on a report of its own: a refused file leaves the caller's report as it was.
    {
        Report trial;
        // Its list of unbound bindings is dropped with the reader, so nothing is listed twice. The
        // trial report is gone before the real one is filled.
        Reader{fileName, names, {}}.report(trial, root);
    }
    // A fresh reader over the same tree and names, so it meets the same values the trial has
    // already accepted.
    Reader reader{fileName, names, {}};
    reader.report(report, root);
    return reader.load;
}

ModelLoad loadModel(Report& report, const QString& path, const ModelNames& names) {
    // Messages get the file name without its folders; the full path is used only for reading.
    return loadModelJson(report, core::readOuterFile(path, core::OuterFile::ReportModel),
                         QFileInfo(path).fileName(), names);
}

} // namespace rep
