/*
 * Carries out client actions straight on the database and turns a client row into mail text and
 * back. The writing functions ask for the user's right first and then do their SQL in one
 * SaveScope, so nothing is started for a refused user and a log row, where there is one, stands or
 * falls with its change. The mail pair shares one tag format: KlientaEpastaSaite escapes and
 * writes the columns, and KlientsNoEpastaTeksta finds the tags, unescapes the values and converts
 * them to column types. Reading fills only the dataset in memory; storing it is left to the
 * caller.
 */
#include "Klasifikatori/klienti/KlientaDarbibas.h"
#include "common/data/Lietotajs.h"
#include "common/data/Operacijas.h"
#include "common/data/RakstitajuTiesibas.h"
#include "common/data/Valodas.h"
#include "platform/core/Clock.h"
#include "platform/db/Query.h"
#include "platform/db/SaveScope.h"
#include <QUrl>

namespace {

// Looks the messages up under the client card's name, with the Latvian text passed along.
QString kdTulkot(const QString& atslega, const QString& teksts) {
    return TranslateLine(QStringLiteral("n_klientEdit"), atslega, teksts);
}

// Applied when reading a message. The comparison is case-sensitive, so the name must come in upper
// case, as KlientsNoEpastaTeksta makes it.
bool kdNelasama(const QString& k) {
    // secrets never leave or come back; the key and the stamps belong to the new row's own save
    static const QStringList s = {"ISN",     "FTP_USERPASW", "PINKODS", "IEVDAT",
                                  "IEVKODS", "EDITDAT",      "EDITKODS"};
    return s.contains(k);
}

// Applied when writing the link and narrower than kdNelasama: ISN and the stamps do go out, but
// are refused on the way in.
bool kdSlepena(const QString& k) {
    return k == QLatin1String("FTP_USERPASW") || k == QLatin1String("PINKODS");
}

// Works character by character in one pass, so the "&" of an entity just added is not escaped
// again: "A&B" becomes "A&amp;B".
QString kdXml(const QString& t) {
    QString r;
    r.reserve(t.size());
    for (const QChar ch : t) {
        switch (ch.unicode()) {
        case '&':
            r += QStringLiteral("&amp;");
            break;
        case '<':
            r += QStringLiteral("&lt;");
            break;
        case '>':
            r += QStringLiteral("&gt;");
            break;
        case '\'':
            r += QStringLiteral("&apos;");
            break;
        case '"':
            r += QStringLiteral("&quot;");
            break;
        default:
            r += ch;
        }
    }
    return r;
}

QString kdNoXml(QString t) {
    t.replace(QStringLiteral("&lt;"), QStringLiteral("<"));
    t.replace(QStringLiteral("&gt;"), QStringLiteral(">"));
    t.replace(QStringLiteral("&apos;"), QStringLiteral("'"));
    t.replace(QStringLiteral("&quot;"), QStringLiteral("\""));
    // The ampersand must come last. A literal "&lt;" in the data travels as "&amp;lt;" and returns
    // as "&lt;"; undoing "&amp;" first would turn it into "<".
    return t.replace(QStringLiteral("&amp;"), QStringLiteral("&"));
}

// The text as the column's type; nullopt when the column cannot take it.
std::optional<db::Value> kdVertiba(const db::FieldDef& def, const QString& t) {
    // An empty text is accepted for every type and gives an empty value, unlike nullopt, which
    // means the text does not fit.
    if (t.isEmpty()) return db::Value();
    bool ok = false;
    switch (def.type) {
    case db::FieldType::Integer: {
        const qint64 v = t.trimmed().toLongLong(&ok);
        return ok ? std::optional<db::Value>(v) : std::nullopt;
    }
    case db::FieldType::Real: {
        // QString reads numbers in the C locale, so "1.5" is taken and "1,5" is refused.
        const double v = t.trimmed().toDouble(&ok);
        return ok ? std::optional<db::Value>(v) : std::nullopt;
    }
    case db::FieldType::DateTime: {
        // Each format must match the whole text, so a date without a time needs the second try.
        for (const char* f : {"dd.MM.yyyy HH:mm:ss", "dd.MM.yyyy"}) {
            const QDateTime d = QDateTime::fromString(t.trimmed(), QLatin1String(f));
            if (d.isValid()) return db::Value(d);
        }
        return std::nullopt;
    }
    case db::FieldType::Text:
        // Text that is too long is refused whole, not cut; a size of 0 sets no limit.
        if (def.size > 0 && t.size() > def.size) return std::nullopt;
        return db::Value(t);
    case db::FieldType::Blob:
        return db::Value(t);
    case db::FieldType::Other:
        return std::nullopt;
    }
    return std::nullopt;
}

} // namespace

// One UPDATE reaches the whole group, and the log row records the group number and the new user
// list.
void KopetLietotajusGrupai(db::Connection& c, const Lietotajs& l, int grupa, const QString& lietotaji) {
    PrasitTiesibas(l, RakstitajaVeids::Klienti, Darbiba::Labot);
    db::SaveScope save(c);
    db::Query q(c, QStringLiteral("UPDATE N_KLIENT SET ATLAUTIELIETOTAJI=:L WHERE ISKLGRUPA=:G"));
    q.setParam(u"L", lietotaji);
    q.setParam(u"G", grupa);
    q.exec();
    InsertOperacijaIB(c, l.LietotajaVards, QStringLiteral("L"), QString::number(grupa),
                      QStringLiteral("N_KLIENT LIET.KOP"), core::today(), grupa, lietotaji);
    save.commit();
}

// Line breaks are written as %0A because the result is a link. Calculated columns are left out,
// since the reader could not set them.
QString KlientaEpastaSaite(db::DataSet& klients, const QDateTime& laiks) {
    QString t =
        QStringLiteral("mailto:?Subject=Klientu dati ielasīšakai sarakstā &body= "
                       "<?xml version='1.0' encoding='Windows-1257'?>             %0A<N_KLIENT date='") +
        laiks.toString(QStringLiteral("dd.MM.yyyy HH:mm:ss")) + QStringLiteral("'>");
    for (int i = 0; i < klients.fieldCount(); ++i) {
        const db::FieldDef& def = klients.fieldDef(i);
        if (def.calculated || kdSlepena(def.name)) continue;
        t += QStringLiteral("%0A    <") + def.name + QLatin1Char('>') +
             QString::fromLatin1(QUrl::toPercentEncoding(kdXml(klients.field(i).asString()))) +
             QStringLiteral("</") + def.name + QLatin1Char('>');
    }
    return t + QStringLiteral("%0A</N_KLIENT>");
}

// Reads the tags in the order they stand and matches them to columns by name, so unknown tags are
// passed over and missing ones leave their fields alone.
QString KlientsNoEpastaTeksta(db::DataSet& klients, const QString& teksts) {
    if (klients.state() != db::DataSet::State::Insert)
        return kdTulkot(QStringLiteral("KlientuDatiNoClipboard1"),
                        QStringLiteral("Lai ielasītu klientu kartiņu, jābūt režīmā JAUNS !!!"));
    if (teksts.isEmpty())
        return kdTulkot(QStringLiteral("KlientuDatiNoClipboard2"),
                        QStringLiteral("Clipboard nesatur informāciju !!!"));
    const qsizetype sakums = teksts.indexOf(QLatin1String("<N_KLIENT "));
    if (sakums < 0)
        return kdTulkot(QStringLiteral("KlientuDatiNoClipboard3"),
                        QStringLiteral("Clipboard nesatur klienta informāciju !!!"));
    // the opening tag's attributes end at its own ">", whatever the date's length
    qsizetype p = teksts.indexOf(QLatin1Char('>'), sakums);
    // At the top of each round `p` is on the ">" that ends the previous tag. For
    // "<LIGNR>A1</LIGNR>" the name is LIGNR, the value is A1, and `p` moves to the ">" of the
    // closing tag. Escaped values hold no "<", so the first "</" ends the value.
    while (p >= 0) {
        const qsizetype a = teksts.indexOf(QLatin1Char('<'), p);
        if (a < 0) break;
        const qsizetype b = teksts.indexOf(QLatin1Char('>'), a);
        if (b < 0) break;
        const QString vards = teksts.mid(a + 1, b - a - 1).trimmed().toUpper();
        const qsizetype beigas = teksts.indexOf(QLatin1String("</"), b);
        if (beigas < 0) break;
        const QString vertiba = kdNoXml(teksts.mid(b + 1, beigas - b - 1));
        // Must move on before the checks below, or a skipped column would be read again without
        // end.
        p = teksts.indexOf(QLatin1Char('>'), beigas);
        const int i = klients.fieldIndex(vards);
        if (i < 0 || kdNelasama(vards) || klients.fieldDef(i).calculated) continue;
        // An empty value clears the field, while one that does not fit leaves the field as it was.
        if (const auto v = kdVertiba(klients.fieldDef(i), vertiba)) klients.field(i).setValue(*v);
    }
    return {};
}

// The log row and the delete share one scope, so neither remains without the other.
void DzestGrafiku(db::Connection& c, const Lietotajs& l, int isn) {
    PrasitTiesibas(l, RakstitajaVeids::Klienti, Darbiba::Dzest);
    db::SaveScope save(c);
    InsertOperacijaIB(c, l.LietotajaVards, QStringLiteral("D"), QString(), QStringLiteral("N_KLPASGRAF"),
                      core::today(), isn, QString());
    db::Query q(c, QStringLiteral("DELETE FROM N_KLPASGRAF WHERE ISN=:I"));
    q.setParam(u"I", isn);
    q.exec();
    save.commit();
}

void DzestAutoRekinu(db::Connection& c, const Lietotajs& l, int isn) {
    // a mark on the client card's row: the card's edit right
    PrasitTiesibas(l, RakstitajaVeids::Klienti, Darbiba::Labot);
    db::SaveScope save(c);
    // The mark is what AutoRekinuSkaits tests to leave the line out of its counts.
    db::Query q(c, QStringLiteral("UPDATE O_AUTOREKINI SET DEL_FLAG=1 WHERE ISN=:I"));
    q.setParam(u"I", isn);
    q.exec();
    save.commit();
}

// If the client's contract is A1 and three lines have no unit, a unit with an empty number and a
// unit with B2, the result is A1 with 2 and B2 with 1. The LEFT JOIN keeps lines without a unit,
// and COALESCE counts a NULL mark as in use. With no such lines the vector is empty.
std::vector<LigumaSkaits> AutoRekinuSkaits(db::Connection& c, int klients) {
    db::Query q(
        c, QStringLiteral("SELECT L, COUNT(*) FROM (SELECT CASE WHEN S.LIGNR IS NULL OR S.LIGNR='' "
                          "THEN K.LIGNR ELSE S.LIGNR END AS L FROM O_AUTOREKINI A "
                          "JOIN N_KLIENT K ON K.ISN=A.ISKLIENT LEFT JOIN N_KL_STRV S ON S.ISN=A.ISKLSTRV "
                          "WHERE A.ISKLIENT=:K AND COALESCE(A.DEL_FLAG,0)<>1) GROUP BY L ORDER BY L"));
    q.setParam(u"K", klients);
    std::vector<LigumaSkaits> r;
    for (q.open(); !q.eof(); q.next())
        r.push_back({q.field(0).asString(), q.field(1).asInt()});
    return r;
}
