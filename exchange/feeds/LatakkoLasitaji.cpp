/*
 * Turns two XML feeds and one JSON feed from tyre suppliers into rows ready for saving, and writes
 * article statuses from a JSON answer into the catalogue. Each reader first checks that the text
 * is whole, then walks its records: stock filter, size, saved checks, catalogue match, price,
 * name. The steps common to the readers sit in one helper object that lives for a single read and
 * also collects the new group and size entries. The overloads taking a connection build the
 * catalogue lookups from the database and pass them to the overloads that do the reading. A
 * malformed text or number throws, so a caller gets either the complete result or none.
 */
#include "exchange/feeds/LatakkoLasitaji.h"
#include "common/data/RakstitajuTiesibas.h"
#include "common/data/Valodas.h"
#include "common/helpers/Teksti.h"
#include "platform/core/Clock.h"
#include "platform/core/Error.h"
#include "platform/core/NumberFormat.h"
#include "platform/core/OuterValues.h"
#include "platform/core/OuterXml.h"
#include "platform/core/Rounding.h"
#include "platform/db/Query.h"
#include "platform/db/SaveScope.h"
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

// State of one feed's read, made anew for each run. It keeps references to the catalogue and the
// settings, so both must outlive it, but copies the group and size texts: new entries extend the
// copies and the caller's settings stay unchanged.
class Lasitajs {
public:
    Lasitajs(const BarotnesKatalogs& k, const LasisanasVide& v, QString prefikss)
        : m_k(k), m_v(v), m_prefikss(std::move(prefikss)), m_grupas(v.grupuTeksts), m_izmeri(v.izmeruTeksts),
          m_piegadatajs(k.piegadatajs), m_nakamais(k.nakamais) {}
    // Adds the group and size entries; false when the saved checks leave the article out.
    bool ieklaut(const QString& grupa, const QString& izmers) {
        // The prefix keeps equal names of different feeds apart: the same maker gives one entry
        // under RZ- and another under EG-.
        const QString g = m_prefikss + grupa;
        // The test runs against the text that began with the caller's entries, so r.grupas
        // receives only those not listed before.
        if (!m_grupas.contains(g)) {
            m_grupas += g + QLatin1Char('\n');
            r.grupas << g;
        }
        // Saved checks are held between bars, so group RZ-Abc is looked up as |RZ-Abc| and does
        // not match |RZ-Abcd|. An empty text means no narrowing. The group is listed before this
        // test, so an unchecked group still appears for the user to choose, while its sizes are
        // not added.
        if (!m_v.savedGrupas.isEmpty() && !m_v.savedGrupas.contains(QLatin1Char('|') + g + QLatin1Char('|')))
            return false;
        const QString i = m_prefikss + izmers;
        if (!m_izmeri.contains(i)) {
            m_izmeri += i + QLatin1Char('\n');
            r.izmeri << i;
        }
        return m_v.savedIzmeri.isEmpty() || m_v.savedIzmeri.contains(QLatin1Char('|') + i + QLatin1Char('|'));
    }
    // Without a lookup function the result is a default EsosaPrece, so callers can read with no
    // database behind them.
    EsosaPrece esosa(const QString& artikuls5) const {
        return m_k.esosa ? m_k.esosa(artikuls5, m_piegadatajs) : EsosaPrece();
    }
    // A number of the feed's line, refused with the file and the line.
    double skaitlis(const QString& teksts, int rinda, const char* lauks, core::OuterNumber veids,
                    core::OuterNumberFormat formats) const {
        return core::outerNumber(teksts, {m_v.fails, rinda}, QLatin1String(lauks), veids, formats);
    }
    // Matches the row to the catalogue; a new article gets `jaunaisArtikuls` and the next number.
    void piesaistit(PiegadesIeraksts& s, const EsosaPrece& e, const QString& jaunaisArtikuls) {
        // A found article keeps its own number and all its stamps. A new one is marked F and uses
        // up the next number, which advances for new articles only.
        s.ISPRKLIENT = m_piegadatajs;
        if (e.atrasta) {
            s.IrKlasifikatora = QStringLiteral("T");
            s.ARTIKULS = e.artikuls;
            s.EDITDAT = e.editDat;
            s.EDITKODS = e.editKods;
            s.IEVDAT = e.ievDat;
            s.IEVKODS = e.ievKods;
        } else {
            s.IrKlasifikatora = QStringLiteral("F");
            // The counter comes last and the whole is cut to 25 characters: TS2055516Abcde-Z
            // followed by 1234 gives TS2055516Abcde-Z1234, 20 characters long. A longer stem
            // leaves less room for the digits.
            s.ARTIKULS = (jaunaisArtikuls + QString::number(m_nakamais++)).left(25);
        }
    }
    // Sale price 1 and the edit stamp when it differs from the catalogue's.
    void cena(PiegadesIeraksts& s, const EsosaPrece& e, double baze) {
        // A fixed catalogue price wins over the feed: no markup is applied and the edit stamp
        // stays as it was. A fixed price of zero does not count and falls through to the
        // calculation.
        if (e.atrasta && e.fiksetaCena > 0) {
            s.PARDCENA1 = e.fiksetaCena;
            return;
        }
        s.PARDCENA1 = PardosanasCena(baze, m_v.piecenojumaVeids, m_v.piecenojums);
        // The new price is always whole, so a catalogue price with a fraction, such as 54.5,
        // differs and gets a fresh stamp. An equal price keeps the old stamp.
        if (s.PARDCENA1 != e.cena) {
            s.EDITDAT = core::now();
            s.EDITKODS = m_v.lietotajs.left(20);
        }
    }
    // With the filter on, a stock of 2 is dropped and 3 is kept; with it off, zero stock passes
    // too.
    bool filtrs(double daudzums) const { return !m_v.atlikumaFiltrs || daudzums > 2; }
    const LasisanasVide& v() const { return m_v; }
    LasisanasRezultats r;

private:
    // Held by reference, not copied: the esosa function inside is called for each article that
    // passes the filters.
    const BarotnesKatalogs& m_k;
    const LasisanasVide& m_v;
    QString m_prefikss;
    QString m_grupas, m_izmeri;
    int m_piegadatajs = 0;
    qint64 m_nakamais = 1;
};

// The XML feeds' numbers are read as the workstation reads typed numbers: either mark, once.
constexpr core::OuterNumberFormat kBarotnesSkaitli = core::kPointOrCommaFormat;

// Lines counted forward through one text as a reader walks it.
class Rindas {
public:
    explicit Rindas(const QString& t) : m_t(t) {}
    int pie(qsizetype poz) {
        for (; m_poz < poz && m_poz < m_t.size(); ++m_poz)
            if (m_t.at(m_poz) == QLatin1Char('\n')) ++m_rinda;
        return m_rinda;
    }

private:
    const QString& m_t;
    qsizetype m_poz = 0;
    int m_rinda = 1;
};

// Takes its argument by value because remove changes the string in place; the caller's text is
// left intact.
QString bezTuksumiem(QString t) {
    return t.remove(QLatin1Char(' '));
}

// The text of an XML feed that is a whole document of its format holding at least one record `ieraksts`
// (its start tag); anything else is refused naming the file.
QString xmlBarotne(const QByteArray& dati, const QString& fails, const QString& formats,
                   const QString& ieraksts) {
    // a text of any size inside a well-formed feed is refused before the XML reader holds it whole
    core::checkOuterXmlRuns(dati, {fails, 0});
    core::checkOuterXml(dati, {fails, 0}, formats);
    QString teksts = QString::fromUtf8(dati);
    // A well-formed document without a single record is refused as well, so an empty or foreign
    // answer is not taken for a feed with no goods.
    if (!teksts.contains(ieraksts)) throw core::Error(core::outerFormatMessage({fails, 0}, formats));
    return teksts;
}

// A peer's answer that must be a whole JSON array; a cut or other text is refused with the line it
// breaks on.
QJsonArray jsonMasivs(const QByteArray& json, const QString& avots, const QString& formats) {
    QJsonParseError kl;
    const QJsonDocument d = QJsonDocument::fromJson(json, &kl);
    // The parser's byte offset is turned into a line for the message; it has a meaning only when
    // an error was reported.
    if (kl.error != QJsonParseError::NoError)
        throw core::Error(core::outerFormatMessage({avots, core::outerLineAt(json, kl.offset)}, formats));
    // A valid JSON object, for example an error reply, ends here; no particular line is to blame,
    // so 0 is given.
    if (!d.isArray()) throw core::Error(core::outerFormatMessage({avots, 0}, formats));
    return d.array();
}

// Called after a reader's loop. A refused feed throws earlier, so this message appears only for a
// feed read to its end.
void pabeigts(const ProcesaZina& zinot) {
    zinot(TranslateLine(QStringLiteral("Parcenosana"), QStringLiteral("Imports1"),
                        QStringLiteral("Imports pabeigts !!!")),
          true);
}

} // namespace

// Kind 0 adds the markup as an amount, any other kind as a percentage. A base of 50.4 with markup
// 10 gives 60.4 and then 60 for kind 0, or 55.44 and then 55 for a percentage.
double PardosanasCena(double bazesCena, int piecenojumaVeids, const QString& piecenojums) {
    double c = bazesCena;
    // An empty or unreadable markup is no error: the base price is then only rounded.
    if (const std::optional<double> p = core::parseNumber(piecenojums.trimmed())) {
        if (piecenojumaVeids == 0)
            c += *p;
        else
            c *= 1 + *p / 100;
    }
    // Rounds to a whole number with halves going to the even one: 62.5 becomes 62 and 63.5 becomes
    // 64.
    return core::roundHalfEven(c, 0);
}

// The returned lookup holds the connection by reference and queries it later, so the catalogue
// must not be used after the connection is gone.
BarotnesKatalogs KatalogsNoDb(db::Connection& c, int pavadzime) {
    BarotnesKatalogs k;
    // The feed's waybill names the supplier, and that supplier limits the article lookup below. If
    // the waybill is not found, piegadatajs keeps its default.
    db::Query p(c, QStringLiteral("SELECT ISN, ISKLIENT FROM O_PAVADZ WHERE ISN = :ISN"));
    p.setParam(u"ISN", pavadzime).open();
    if (!p.eof() && p.field(0).asInt() > 0) k.piegadatajs = p.field(1).asInt();
    // An increment of 0 reads the generator without advancing it. Nothing is reserved: the numbers
    // given to new articles are counted in memory from this value plus one.
    db::Query g(c, QStringLiteral("SELECT GEN_ID(N_KLPRECGEN, 0) FROM N_ISI"));
    g.open();
    k.nakamais = g.field(0).asInt64() + 1;
    k.esosa = [&c](const QString& artikuls5, int piegadatajs) {
        // The supplier's code is matched together with the supplier, because two suppliers may use
        // the same code. When several articles match, the one with the lowest ISN is taken.
        db::Query q(
            c, QStringLiteral("SELECT FIRST 1 ISN, ARTIKULS, PARDCENA1, FIELD16, EDITDAT, EDITKODS, IEVDAT, "
                              "IEVKODS FROM N_KLPREC WHERE ARTIKULS5 = :A AND ISPRKLIENT = :K ORDER BY ISN"));
        q.setParam(u"A", artikuls5).setParam(u"K", piegadatajs).open();
        EsosaPrece e;
        if (q.eof() || q.field(0).asInt() < 1) return e;
        e.atrasta = true;
        e.artikuls = q.field(1).asString();
        e.cena = q.field(2).asDouble();
        // An X in FIELD16, in either case, marks the catalogue price as fixed; cena then uses it
        // instead of the feed's price.
        if (q.field(3).asString().toUpper() == QLatin1String("X")) e.fiksetaCena = e.cena;
        // A null date becomes an invalid QDateTime, so a missing stamp stays distinguishable from
        // a real one.
        e.editDat = q.field(4).isNull() ? QDateTime() : q.field(4).asDateTime();
        e.editKods = q.field(5).asString();
        e.ievDat = q.field(6).isNull() ? QDateTime() : q.field(6).asDateTime();
        e.ievKods = q.field(7).asString();
        return e;
    };
    return k;
}

LasisanasRezultats LasitRiepuZona(db::Connection& c, const QByteArray& dati, const LasisanasVide& v,
                                  const ProcesaZina& zinot) {
    // The temporary catalogue lives until the call returns, which is long enough for the
    // references the reader keeps.
    return LasitRiepuZona(KatalogsNoDb(c, v.pavadzime), dati, v, zinot);
}

LasisanasRezultats LasitRiepuZona(const BarotnesKatalogs& k, const QByteArray& dati, const LasisanasVide& v,
                                  const ProcesaZina& zinot) {
    // Tags are searched literally, so a start tag with attributes is not taken as a record.
    const QString sakums = QStringLiteral("<item>"), beigas = QStringLiteral("</item>");
    const QString teksts = xmlBarotne(dati, v.fails, QStringLiteral("RiepuZona XML"), sakums);
    Lasitajs l(k, v, QStringLiteral("RZ-"));
    Rindas rindas(teksts);
    qsizetype no = 0;
    while (true) {
        const qsizetype s = teksts.indexOf(sakums, no);
        if (s < 0) break;
        // The line of the record's start tag goes into the messages about its numbers, so a bad
        // value is reported at its item and not at its own line.
        const int rinda = rindas.pie(s);
        const qsizetype b = teksts.indexOf(beigas, s);
        const QString item = b < 0 ? teksts.mid(s + sakums.size())
                                   : teksts.mid(s + sakums.size(), b + beigas.size() - s - sakums.size());
        // the next item starts right after this one's end tag
        no = b < 0 ? teksts.size() : b + beigas.size();
        const auto el = [&](const char* n) { return XMLElementaVertiba(item, QLatin1String(n), 1); };
        // The stock may carry an escaped greater-than sign; with it removed, "more than 20" reads
        // as 20. The number is read before any filter, so an unreadable stock refuses the whole
        // feed even for an article that would be left out.
        const double daudzums = l.skaitlis(el("stock_amount").remove(QStringLiteral("&gt;")), rinda,
                                           "stock_amount", core::OuterNumber::Quantity, kBarotnesSkaitli);
        // Skipped here, before ieklaut, so articles with too little stock add no groups or sizes
        // to the lists.
        if (!l.filtrs(daudzums)) continue;
        const QString platums = el("platums"), augstums = el("augstums"), diametrs = el("diametrs");
        // Commercial tyres get a C after the size, as in 215/65R16C. This makes them a separate
        // entry in the size list, and the flag also moves the place where the load index is looked
        // for.
        const bool komerc = el("category_full").contains(QLatin1String("Komerctransporta"));
        QString izmers = platums + QLatin1Char('/') + augstums + QLatin1Char('R') + diametrs;
        if (komerc) izmers += QLatin1Char('C');
        if (platums.isEmpty() || augstums.isEmpty() || diametrs.isEmpty()) continue;
        const QString razotajs = el("razotajs");
        if (!l.ieklaut(razotajs, izmers)) continue;
        PiegadesIeraksts r;
        r.BrandName = razotajs.left(100);
        // Studs decide first, whatever the season says. Without them only Vasaras gives S, and any
        // other or missing season counts as winter.
        const bool radzes = el("radzes") == QLatin1String("Ir");
        r.Sezona = radzes                                     ? QStringLiteral("R")
                   : el("sezona") == QLatin1String("Vasaras") ? QStringLiteral("S")
                                                              : QStringLiteral("W");
        // Cut to 13 characters before the lookup, so the code searched for is the same as the one
        // placed in the row.
        r.ARTIKULS5 = el("code").left(13);
        const EsosaPrece e = l.esosa(r.ARTIKULS5);
        l.piesaistit(r, e,
                     QStringLiteral("T") + r.Sezona + platums + augstums + diametrs +
                         bezTuksumiem(r.BrandName).left(5) + QStringLiteral("-Z"));
        r.FIELD1 = platums;
        r.FIELD2 = augstums;
        r.FIELD3 = QStringLiteral("R") + diametrs;
        // load and speed index: after the size (and for a commercial tyre one word more)
        const QString vards = el("name");
        // In "205/55R16 91V Model" word 1 is 91V; in the commercial "215/65R16 C 109/107T Model"
        // word 2 is 109/107T. With too few words the value stays empty, except that a name without
        // spaces is tried whole.
        const QStringList dalas = vards.split(QLatin1Char(' '));
        QString slodze;
        if (dalas.size() > (komerc ? 2 : 1))
            slodze = dalas[komerc ? 2 : 1];
        else
            slodze = vards.contains(QLatin1Char(' ')) ? QString() : vards;
        bool xl = !komerc && vards.contains(QLatin1String(" XL "));
        // A double index with a slash is accepted as it is. Otherwise everything but the last
        // character must be a whole number: 91V passes, while Model is cleared so that no stray
        // word lands in the index fields.
        if (!slodze.contains(QLatin1Char('/'))) {
            bool ok = false;
            slodze.left(slodze.size() - 1).toInt(&ok);
            if (!ok) slodze.clear();
        }
        if (!slodze.isEmpty()) {
            // The last character is the speed index and the rest the load index: 109/107T splits
            // into 109/107 and T.
            r.FIELD7 = slodze.left(slodze.size() - 1);
            r.FIELD8 = slodze.right(1);
        }
        r.FIELD9 = el("fe");
        r.FIELD10 = el("ss");
        r.FIELD11 = el("db");
        r.FIELD12 = el("tl");
        r.ArticleText = vards.left(200);
        r.GNOS2 = vards.left(200);
        QString n = izmers + QLatin1Char(' ') + el("subgroup");
        if (!slodze.isEmpty()) n += QLatin1Char(' ') + slodze;
        if (xl) n += QStringLiteral(" XL");
        const QString rf = el("run-flat");
        if (!rf.isEmpty() && rf.contains(QLatin1Char('J'))) n += QStringLiteral(" RunFlat");
        if (radzes) n += QStringLiteral(" ar radzēm");
        // The marks are appended at the end, so they are the first to go when a name exceeds 250
        // characters.
        r.GNOS = n.left(250);
        r.PrecuGrupa = izmers.left(100);
        r.MainGroupName = (QStringLiteral("RZ-") + razotajs).left(100);
        // Read only after the filters, so a faulty price in a left-out article does not stop the
        // feed. The price serves directly as the base for the markup, without the tax step the
        // other two readers have.
        r.NetPrice =
            l.skaitlis(el("discount"), rinda, "discount", core::OuterNumber::Price, kBarotnesSkaitli);
        l.cena(r, e, r.NetPrice);
        r.Atlikums = daudzums;
        r.ImageId = el("image").left(200);
        l.r.ieraksti.push_back(std::move(r));
    }
    pabeigts(zinot);
    // The result is a member, which return alone would copy; the move hands over the rows, and the
    // reader is not used afterwards.
    return std::move(l.r);
}

LasisanasRezultats LasitEgzotika(db::Connection& c, const QByteArray& dati, const LasisanasVide& v,
                                 const ProcesaZina& zinot) {
    return LasitEgzotika(KatalogsNoDb(c, v.pavadzime), dati, v, zinot);
}

LasisanasRezultats LasitEgzotika(const BarotnesKatalogs& k, const QByteArray& dati, const LasisanasVide& v,
                                 const ProcesaZina& zinot) {
    const QString sakums = QStringLiteral("<offer>"), beigas = QStringLiteral("</offer>");
    const QString teksts = xmlBarotne(dati, v.fails, QStringLiteral("Egzotika XML"), sakums);
    Lasitajs l(k, v, QStringLiteral("EG-"));
    Rindas rindas(teksts);
    // Sent as a new line so that the counter messages in the loop have a line of their own to
    // replace.
    zinot(QStringLiteral("Egzotika faila bloks Nr 1"), false);
    // walked by position: a copy of the rest of the text per offer would cost its square
    qsizetype no = 0;
    for (int nr = 1;; ++nr) {
        const qsizetype s = teksts.indexOf(sakums, no);
        if (s < 0) break;
        const int rinda = rindas.pie(s);
        qsizetype b = teksts.indexOf(beigas, s + sakums.size());
        qsizetype vertibasBeigas = b;
        if (vertibasBeigas < 0) vertibasBeigas = teksts.indexOf(QStringLiteral("</"), s + sakums.size());
        if (vertibasBeigas < 0) vertibasBeigas = teksts.size();
        QString offer = teksts.mid(s + sakums.size(), vertibasBeigas - s - sakums.size());
        // The offer's fields may be wrapped in a CDATA section; its nine opening and three closing
        // characters are cut off so that the elements inside can be searched.
        if (offer.startsWith(QStringLiteral("<![CDATA["))) {
            offer.remove(0, 9);
            offer.chop(3);
        }
        if (offer.isEmpty()) break;
        // Set before any skip below; otherwise a filtered offer would be found again and the loop
        // would not end.
        no = b < 0 ? teksts.size() : b + beigas.size();
        zinot(QStringLiteral("Egzotika faila bloks Nr %1").arg(nr), true);
        const auto el = [&](const char* n) { return XMLElementaVertiba(offer, QLatin1String(n), 1); };
        const double daudzums = l.skaitlis(el("rstock").remove(QLatin1Char('>')), rinda, "rstock",
                                           core::OuterNumber::Quantity, kBarotnesSkaitli);
        if (!l.filtrs(daudzums)) continue;
        const QString params = el("FullParams");
        // "205/55 R16" gives width 205 from before the slash, the two characters 55 after it, and
        // 16 from behind the first R. If the slash or the R is missing, the parts stay empty and
        // the offer is skipped.
        const qsizetype slis = params.indexOf(QLatin1Char('/'));
        const QString platums = slis < 0 ? QString() : params.left(slis);
        const QString augstums = slis < 0 ? QString() : params.mid(slis + 1, 2);
        const qsizetype rr = params.indexOf(QLatin1Char('R'));
        const QString diametrs = rr < 0 ? QString() : params.mid(rr + 1).trimmed();
        const QString izmers = platums + QLatin1Char('/') + augstums + QLatin1Char('R') + diametrs;
        if (platums.isEmpty() || augstums.isEmpty() || diametrs.isEmpty()) continue;
        const QString razotajs = el("mtitle");
        if (!l.ieklaut(razotajs, izmers)) continue;
        const QString virsraksts = el("title");
        PiegadesIeraksts r;
        r.BrandName = razotajs.left(100);
        const bool radzes = virsraksts.contains(QLatin1String("studded"));
        const QString sezona = el("season");
        // The season may come in English or Latvian; whatever is not summer and not studded is
        // stored as winter.
        r.Sezona = radzes ? QStringLiteral("R")
                   : (sezona == QLatin1String("Summer") || sezona == QLatin1String("Vasaras"))
                       ? QStringLiteral("S")
                       : QStringLiteral("W");
        r.ARTIKULS5 = el("id").left(13);
        const EsosaPrece e = l.esosa(r.ARTIKULS5);
        l.piesaistit(r, e,
                     QStringLiteral("T") + r.Sezona + platums + augstums + diametrs +
                         bezTuksumiem(r.BrandName).left(5) + QStringLiteral("-E"));
        r.FIELD1 = platums;
        r.FIELD2 = augstums;
        r.FIELD3 = QStringLiteral("R") + diametrs;
        const QString slodze = DalaNoTeksta(virsraksts, 3, 1, QStringLiteral(" ")).toString();
        if (!slodze.isEmpty()) {
            r.FIELD7 = slodze.left(slodze.size() - 1);
            r.FIELD8 = slodze.right(1);
        }
        r.FIELD9 = el("fuel");
        r.FIELD10 = el("wet");
        r.FIELD11 = el("noisedb");
        r.FIELD12 = el("noiselevel");
        r.ArticleText = virsraksts.left(200);
        r.GNOS2 = virsraksts.left(200);
        QString n = params + QLatin1Char(' ') + razotajs + QLatin1Char(' ') + el("model") + QLatin1Char(' ') +
                    r.FIELD7 + r.FIELD8;
        if (virsraksts.contains(QLatin1String("RFT"))) n += QStringLiteral(" RunFlat");
        if (virsraksts.contains(QLatin1String("XL"))) n += QStringLiteral(" XL");
        // Codes are tried in the order of the setting, and the first one standing between spaces
        // in the title wins, so the order matters when a title holds two. The first empty part
        // ends the list. An asterisk is written as (*) in the name.
        for (int i = 1;; ++i) {
            const QString kods = DalaNoTeksta(l.v().homologacijas, i, 1, QStringLiteral(",")).toString();
            if (kods.isEmpty()) break;
            if (virsraksts.contains(QLatin1Char(' ') + kods + QLatin1Char(' '))) {
                n += QLatin1Char(' ') + (kods == QLatin1String("*") ? QStringLiteral("(*)") : kods);
                break;
            }
        }
        if (radzes) n += QStringLiteral(" ar radzēm");
        // Only the first two characters are shown: 2319 becomes dot23.
        const QString dot = el("dot");
        if (!dot.isEmpty()) n += QStringLiteral(" dot") + dot.left(2);
        r.GNOS = n.left(250);
        r.PrecuGrupa = izmers.left(100);
        r.MainGroupName = (QStringLiteral("EG-") + razotajs).left(100);
        const double bruto =
            l.skaitlis(el("price"), rinda, "price", core::OuterNumber::Price, kBarotnesSkaitli);
        // This feed's price includes tax: 121 with defPvn 21 is stored as net 100. The sale price
        // is then built from the net price with the tax put back, so the markup applies to 121.
        r.NetPrice = bruto / (1 + v.defPvn / 100);
        l.cena(r, e, r.NetPrice * (1 + v.defPvn / 100));
        r.Atlikums = daudzums;
        r.ImageId = el("img").left(200);
        l.r.ieraksti.push_back(std::move(r));
    }
    pabeigts(zinot);
    return std::move(l.r);
}

LasisanasRezultats LasitLatakko(db::Connection& c, const QByteArray& json, const LasisanasVide& v,
                                const ProcesaZina& zinot) {
    return LasitLatakko(KatalogsNoDb(c, v.pavadzime), json, v, zinot);
}

LasisanasRezultats LasitLatakko(const BarotnesKatalogs& k, const QByteArray& json, const LasisanasVide& v,
                                const ProcesaZina& zinot) {
    const QJsonArray a = jsonMasivs(json, v.fails, QStringLiteral("Latakko JSON"));
    Lasitajs l(k, v, QStringLiteral("LA-"));
    const int skaits = int(a.size());
    // raw text: the value as written (numbers, true/false, null, a string with its quotes)
    const auto raw = [](const QJsonObject& o, const char* k) -> QString {
        // A missing key and an explicit null both give the word null, which lets one comparison
        // cover both cases.
        const QJsonValue x = o.value(QLatin1String(k));
        switch (x.type()) {
        case QJsonValue::Null:
        case QJsonValue::Undefined:
            return QStringLiteral("null");
        case QJsonValue::Bool:
            return x.toBool() ? QStringLiteral("true") : QStringLiteral("false");
        case QJsonValue::Double:
            return core::shortestText(x.toDouble(), QLatin1Char('.'));
        case QJsonValue::String:
            // The added quotes keep a text apart from a real value: the string "true" does not
            // equal the boolean true in the checks further down.
            return QLatin1Char('"') + x.toString() + QLatin1Char('"');
        default:
            return QString::fromUtf8(QJsonDocument(x.toObject()).toJson(QJsonDocument::Compact));
        }
    };
    // Unlike raw, a missing key gives an empty text here, which suits values that go into names.
    const auto txt = [](const QJsonObject& o, const char* k) -> QString {
        const QJsonValue x = o.value(QLatin1String(k));
        return x.isUndefined() ? QString() : JSONVertiba(x);
    };
    // a number as written, or a text holding one; a missing value or null stays 0
    int nr = 0;
    // Parsed JSON no longer knows its lines, so messages carry the article's ordinal number
    // instead. A boolean, an array or an object in place of a number refuses the feed.
    const auto num = [&](const QJsonObject& o, const char* k, core::OuterNumber veids) {
        const QJsonValue x = o.value(QLatin1String(k));
        const core::OuterPlace kur{v.fails, 0};
        const QString lauks = QStringLiteral("%1 (%2. artikuls)").arg(QLatin1String(k)).arg(nr);
        if (x.isString()) return core::outerNumber(x.toString(), kur, lauks, veids);
        if (x.isNull() || x.isUndefined()) return 0.0;
        if (!x.isDouble())
            throw core::Error(core::outerLineMessage(kur, QStringLiteral("%1 nav skaitlis").arg(lauks)));
        return core::checkOuterNumber(x.toDouble(), kur, lauks, veids);
    };
    // Drops the fraction without rounding: 205.5 becomes 205. A text without a point, null
    // included, passes unchanged.
    const auto cirst = [](const QString& t) {
        const qsizetype p = t.indexOf(QLatin1Char('.'));
        return p < 0 ? t : t.left(p);
    };
    for (int i = 0; i < skaits; ++i) {
        // Reports every hundredth article and the last: 250 articles give messages at 0, 100, 200
        // and 249. The first opens a line and the later ones replace it.
        if (i % 100 == 0 || i == skaits - 1)
            zinot(QStringLiteral("Ielasu sarakstu...%1/%2").arg(i).arg(skaits), i > 0);
        // num captures nr by reference, so it has to be set before the first number of the article
        // is read for the message to name the right one.
        nr = i + 1;
        // One element that is not an object refuses the whole feed instead of being passed over.
        if (!a.at(i).isObject())
            throw core::Error(core::outerLineMessage(
                {v.fails, 0}, QStringLiteral("%1. artikuls nav JSON objekts").arg(nr)));
        const QJsonObject o = a.at(i).toObject();
        const double daudzums = num(o, "QuantityAvailable", core::OuterNumber::Quantity);
        if (!l.filtrs(daudzums)) continue;
        const QString platums = cirst(raw(o, "Width")), augstums = cirst(raw(o, "AspectRatio")),
                      diametrs = cirst(raw(o, "Diameter"));
        const QString grupasNos = txt(o, "MainGroupName");
        QString izmers = platums + QLatin1Char('/') + augstums + QLatin1Char('R') + diametrs;
        if (grupasNos.contains(QLatin1String("Light Truck"))) izmers += QLatin1Char('C');
        const QString nul = QStringLiteral("null");
        // Rim sizes without all three dimensions are skipped before ieklaut, so no entry such as
        // null/55R16 reaches the size list.
        if (augstums == nul || platums == nul || diametrs == nul) continue;
        const QString grupasId = raw(o, "MainGroupId");
        if (!l.ieklaut(grupasId + QLatin1Char(' ') + grupasNos, izmers)) continue;
        PiegadesIeraksts r;
        // PCR is removed before the spaces, so "Abc PCR" ends as Abc. The cleaned brand also goes
        // into the new article number and the name.
        r.BrandName = txt(o, "BrandName")
                          .remove(QLatin1Char('\\'))
                          .remove(QStringLiteral("PCR"))
                          .remove(QLatin1Char(' '))
                          .left(100);
        // Summer is tested first here and would win over studs, the reverse of the XML readers.
        r.Sezona = grupasNos.contains(QLatin1String("Summer"))  ? QStringLiteral("S")
                   : grupasNos.contains(QLatin1String("studs")) ? QStringLiteral("R")
                                                                : QStringLiteral("W");
        r.ARTIKULS5 = raw(o, "ArticleId").left(13);
        const EsosaPrece e = l.esosa(r.ARTIKULS5);
        l.piesaistit(r, e,
                     QStringLiteral("T") + r.Sezona + platums + augstums + diametrs + r.BrandName.left(5) +
                         QStringLiteral("-L"));
        r.ARTIKULS3 = txt(o, "EAN").left(13);
        r.ARTIKULS4 = txt(o, "ManufacturerArticleId").left(13);
        r.FIELD1 = platums;
        r.FIELD2 = augstums;
        // Holds the bare diameter, 16, where the XML readers store R16.
        r.FIELD3 = diametrs;
        r.FIELD7 = txt(o, "LoadIndex").remove(QLatin1Char('\\')).left(200);
        r.FIELD8 = txt(o, "SpeedIndex").left(200);
        r.FIELD9 = txt(o, "FuelEffiency");
        r.FIELD10 = txt(o, "WetGrip");
        // Taken in raw form, so a boolean is kept as true or false and a missing value as the word
        // null.
        r.FIELD11 = raw(o, "NoiceValue");
        r.FIELD12 = txt(o, "NoiceClass");
        r.FIELD13 = raw(o, "SnowGrip");
        r.FIELD14 = raw(o, "IceGrip");
        r.NetPrice = num(o, "NetPrice", core::OuterNumber::Price);
        r.BRUTOSVARS = num(o, "Weight", core::OuterNumber::Quantity);
        r.ArticleText = txt(o, "ArticleText").remove(QLatin1Char('\\')).left(200);
        // the homologation code after "XL ", "3PMSF " or the load and speed index
        QString kods;
        // The marks are tried in this order and the first one present decides. In "205/55R16 91V
        // XL MO" the text after "XL " gives MO; with neither XL nor 3PMSF, the word following 91V
        // is taken. Only the first word is kept, and it may be an ordinary word, which the list
        // check then rejects.
        const QString at = r.ArticleText, ls = r.FIELD7 + r.FIELD8;
        if (const qsizetype p = at.indexOf(QLatin1String("XL ")); p >= 0)
            kods = at.mid(p + 3);
        else if (const qsizetype p2 = at.indexOf(QLatin1String("3PMSF ")); p2 >= 0)
            kods = at.mid(p2 + 6);
        else if (const qsizetype p3 = ls.isEmpty() ? -1 : at.indexOf(ls); p3 >= 0)
            kods = at.mid(p3 + ls.size() + 1);
        kods = kods.section(QLatin1Char(' '), 0, 0);
        // The commas around the code prevent partial matches: MO is found in ",AO,MO," but not in
        // ",MO1,". The setting must therefore begin and end with a comma for its outer codes to
        // match.
        const bool homolog =
            !kods.isEmpty() && v.homologacijas.contains(QLatin1Char(',') + kods + QLatin1Char(','));
        QString n = izmers + QLatin1Char(' ') + r.BrandName + QLatin1Char(' ') + txt(o, "PatternModelText") +
                    QLatin1Char(' ') + r.FIELD7 + r.FIELD8;
        if (raw(o, "ExtraLoad") == QLatin1String("true")) n += QStringLiteral(" XL");
        if (homolog) n += QLatin1Char(' ') + kods;
        if (raw(o, "RunFlat") == QLatin1String("true")) n += QStringLiteral(" RunFlat");
        if (txt(o, "Extra").contains(QLatin1String("DOT"))) n += QStringLiteral(" DOT");
        if (r.Sezona == QLatin1String("R")) n += QStringLiteral(" ar radzēm");
        r.GNOS = n.left(250);
        // The feed's price is net: 100 with defPvn 21 gives 121 as the base for the markup, while
        // NetPrice stays 100.
        l.cena(r, e, r.NetPrice * (1 + v.defPvn / 100));
        r.PrecuGrupa = izmers.left(100);
        r.MainGroupId = grupasId.left(10);
        r.MainGroupName = grupasNos.left(100);
        r.Atlikums = daudzums;
        const QString bilde = raw(o, "ImageId");
        // an identifier written as a string loses its quotes: it becomes part of an address
        r.ImageId =
            bilde == nul ? QString() : (bilde.startsWith(u'"') ? bilde.mid(1).chopped(1) : bilde).left(200);
        l.r.ieraksti.push_back(std::move(r));
    }
    pabeigts(zinot);
    return std::move(l.r);
}

QList<QPair<QString, QString>> StatusuIeraksti(const QByteArray& json, const QString& avots) {
    const QJsonArray a = jsonMasivs(json, avots, QStringLiteral("statusu JSON"));
    QList<QPair<QString, QString>> r;
    for (const QJsonValue& v : a) {
        // An element that is not an object becomes an empty one and is skipped for lack of the
        // keys; here, unlike in the goods feed, it does not refuse the whole answer.
        const QJsonObject o = v.toObject();
        if (!o.contains(QLatin1String("sku")) || !o.contains(QLatin1String("status"))) continue;
        const QString kods = JSONVertiba(o.value(QLatin1String("sku"))).left(25);
        if (kods.isEmpty()) continue;
        // An empty status is kept on purpose of the later update, which clears the field for it.
        // Repeated codes stay in their order, so the last one decides.
        r.append({kods, JSONVertiba(o.value(QLatin1String("status"))).left(200)});
    }
    return r;
}

// Rights and the text are checked before the save scope opens, so a refused user or a broken
// answer changes no article. The updates are then committed together.
int ImportetStatusus(db::Connection& c, const Lietotajs& l, const QByteArray& json, const QString& avots) {
    PrasitTiesibas(l, RakstitajaVeids::Preces, Darbiba::Labot);
    const QList<QPair<QString, QString>> ieraksti = StatusuIeraksti(json, avots);
    db::SaveScope s(c);
    db::Query q(c, QStringLiteral("UPDATE N_KLPREC SET FIELD15 = :FIELD15 WHERE ARTIKULS = :ARTIKULS"));
    int mainitas = 0;
    for (const auto& [kods, statuss] : ieraksti) {
        // An empty status is written as null, not as an empty text.
        q.setParam(u"FIELD15", statuss.isEmpty() ? db::Value() : db::Value(statuss))
            .setParam(u"ARTIKULS", kods)
            .exec();
        // Counts updated rows, not entries: a code unknown to the catalogue adds 0, and one that
        // occurs twice is counted twice.
        mainitas += q.rowsAffected();
    }
    s.commit();
    return mainitas;
}
