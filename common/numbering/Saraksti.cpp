/*
 * Keeps the payment kinds in place and reads the small lists that windows offer, from tables, from
 * the first row of the settings, or from constants. Several settings hold a whole list in one
 * text, which is read afresh and cut apart on each call, so a changed setting shows at the next
 * call. SadalitRindas is the common splitter for the texts with one item per line. The payment
 * kinds have fixed keys, so they are created by a routine that inserts a row and then moves it to
 * its key.
 */
#include "common/numbering/Saraksti.h"
#include "common/data/Kludas.h"
#include "common/data/Vaicajumi.h"
#include "common/data/Valodas.h"
#include "platform/db/Query.h"
#include "platform/db/SaveScope.h"
#include "platform/db/Sql.h"

// A row that matches by name alone or by key alone is enough, and it is left as it is: where key 7
// already carries another name, a call for "Realizācija" with 7 neither adds a row nor renames
// that one.
void IzveidotApmaksasKontu(db::Connection& c, const QString& nosaukums, int atslega) {
    // found by name or by key; the -1 of "Nav" is a key like any other
    const bool ir =
        db::scalar<int>(c,
                        QStringLiteral("SELECT COUNT(*) FROM O_APMKONTI WHERE NOSAUKUMS = :NOSAUKUMS OR "
                                       "ISN = :ISN"),
                        {{"NOSAUKUMS", nosaukums}, {"ISN", atslega}}, 0) > 0;
    // the row and its fixed key are written together
    db::SaveScope save(c);
    if (!ir) {
        // The insert names no key, so the row first gets the one the table gives it. RETURNING
        // brings that key back, which lets the UPDATE below find exactly this row and put the
        // fixed key in its place.
        const qint64 jauns = db::insertReturning(
            c, QStringLiteral("INSERT INTO O_APMKONTI (NOSAUKUMS) VALUES (:NOSAUKUMS) RETURNING ISN"),
            {{"NOSAUKUMS", nosaukums}});
        db::Query u(c, QStringLiteral("UPDATE O_APMKONTI SET ISN = :ISN WHERE ISN = :VECAIS"));
        u.setParam(u"ISN", atslega);
        u.setParam(u"VECAIS", jauns);
        u.exec();
    }
    // Reached on both paths, also when nothing was inserted. An exception from the insert or the
    // update skips it, so a row with a provisional key is not committed.
    save.commit();
}

void IzveidotApmaksasKontus(db::Connection& c) {
    // The keys are written out because they are what the rows are stored under. Changing a name
    // here does not rename an existing row, since the key still matches.
    static const std::pair<int, const char*> veidi[] = {
        {-1, "Nav"},         {1, "Banka"},        {2, "Kase"},        {3, "Ar Taru"},  {4, "Barters"},
        {5, "Avanss Banka"}, {6, "Konsignācija"}, {7, "Realizācija"}, {8, "Zaudējumi"}};
    // The names are UTF-8 literals, hence fromUtf8. Each kind has a save scope of its own, so a
    // failure at one does not take back the kinds done before it.
    for (const auto& [k, n] : veidi)
        IzveidotApmaksasKontu(c, QString::fromUtf8(n), k);
}

// `kas` decides the type of the answer even when no row has the key: 1 then gives an empty text
// and 2 the integer 0. A caller that asks for 2 cannot tell a missing kind from one whose type is
// 0.
QVariant ApmKontaDati(db::Connection& c, int atslega, int kas) {
    db::Query q(c, QStringLiteral("SELECT ISN, NOSAUKUMS, BANKAKASECITS FROM O_APMKONTI WHERE ISN = :ISN"));
    q.setParam(u"ISN", atslega);
    q.open();
    if (kas == 1) return q.eof() ? QString() : q.field(u"NOSAUKUMS").asString();
    if (kas == 2) return q.eof() ? 0 : q.field(u"BANKAKASECITS").asInt();
    return QString();
}

// The query belongs to the caller and may come from an earlier use, so it is closed and its
// parameters are cleared before it gets a new statement; one of the two statements has no
// parameter at all.
void ApmKontiKombo(db::Connection& c, int nodala, db::Query& vaicajums) {
    vaicajums.close();
    const QString pec = db::scalar<QString>(c, QStringLiteral("SELECT FIRST 1 APMSHOWNODALA FROM N_ISI2"));
    vaicajums.clearParams();
    // Both conditions must hold for the filter: with "T" and department 5 only the kinds of
    // department 5 come up, while department 0, or any other value of the setting, gives all
    // kinds.
    if (pec == QLatin1String("T") && nodala > 0) {
        vaicajums.setSql(
            QStringLiteral("SELECT ISN, NOSAUKUMS, AVANSS FROM O_APMKONTI WHERE ISNODALA = :ISNODALA "
                           "ORDER BY ISN"));
        vaicajums.setParam(u"ISNODALA", nodala);
    } else {
        vaicajums.setSql(QStringLiteral("SELECT ISN, NOSAUKUMS, AVANSS FROM O_APMKONTI ORDER BY ISN"));
    }
    vaicajums.open();
}

// Built at the first call and handed out by reference, so callers share one list. A new kind can
// only go at the end, or the positions already stored would point to other devices.
const QStringList& KasesAparatuSaraksts() {
    // the position is what N_DEPART.KASESAPAR stores: never reorder
    static const QStringList s = {"OPTIMA ar iekš.kodu",
                                  "BRIO Pos",
                                  "BlueBridge Pos",
                                  "OPTIMA TXT",
                                  "Gremolt",
                                  "OPTIMA ar artikulu",
                                  "CHD 5sēr./CHD 3sēr.",
                                  "CHD 5sēr.F/CHD 3sēr.F",
                                  "Gremolt Fiskal",
                                  "OPTIMA 2 TXT",
                                  "OPTIMA Fiscal",
                                  "SAMS 4 S",
                                  "CHD POS",
                                  "2010F/3010F 'Pašražotā'",
                                  "DATEX",
                                  "CHD 5sēr.F/3sēr.F-kopsumma",
                                  "Qurion 5000",
                                  "CHD ECRO",
                                  "Gremolt Fiskal-B",
                                  "UVS POS",
                                  "OPTIMA Fiscal Zornet",
                                  "CHD 5sēr.F/3sēr.F-atl.atšifr.",
                                  "Rikar POS",
                                  "StrongPoint POS",
                                  "AL POS",
                                  "CHD 5sēr.MACRO",
                                  "UVS POS Jaunais",
                                  "CHD POS Jaunais",
                                  "TIKI-TAKA PAY"};
    return s;
}

// The old content of `saraksts` is dropped first. Item 0 is the name from ISICENA1NOS and item 15
// the one from ISICENA16NOS; an empty settings table gives sixteen empty texts.
void VisiCenuNosVeidi(db::Connection& c, QStringList& saraksts) {
    saraksts.clear();
    QStringList kol;
    for (int n = 1; n <= 16; ++n)
        kol << QStringLiteral("ISICENA%1NOS").arg(n);
    db::Query q(c, QStringLiteral("SELECT FIRST 1 ISN, %1 FROM N_ISI").arg(kol.join(u", ")));
    q.open();
    for (const QString& k : kol) {
        // Each field is read under its own guard so that the report can name it. The list then
        // stays short: a failure at ISICENA4NOS leaves three names. A failure to open the query is
        // not caught here and reaches the caller.
        try {
            saraksts << (q.eof() ? QString() : q.field(k).asString());
        } catch (const std::exception& e) {
            MyErrorHandle(c, {}, QStringLiteral("VisiCenuNosVeidi"),
                          QStringLiteral("Lauks=") + k + QLatin1Char('\n') +
                              TranslateLine(QStringLiteral("To_parpav"),
                                            QStringLiteral("CreateO_PAVADZSQL_M1"),
                                            QStringLiteral("Kļūda:\n")) +
                              QString::fromUtf8(e.what()));
            return;
        }
    }
}

// The setting is one text of entries written as |name:options|. From "|size:S,M|" the attribute
// "size" gives the mark "|size:" at 0, the options start at 6, the closing bar is at 9, and "S,M"
// is returned.
QString AtributaOpcijas(db::Connection& c, const QString& atributs) {
    const QString s =
        db::scalar<QString>(c, QStringLiteral("SELECT FIRST 1 WWW_ATRIBOPCIJAS_LIST FROM N_ISI2"));
    // The bar in front and the colon behind make the whole name match, so "size" does not hit an
    // entry called "shoesize".
    const QString zime = QLatin1Char('|') + atributs + QLatin1Char(':');
    const int i = s.indexOf(zime);
    if (i < 0) return {};
    const int sak = i + int(zime.size());
    const int beigas = s.indexOf(QLatin1Char('|'), sak);
    // An entry without its closing bar counts as having no options.
    if (beigas < 0) return {};
    return s.mid(sak, beigas - sak);
}

// "a\r\nb\rc\r\n" gives "a", "b" and "c". An empty line between two others stays as an empty item,
// and an LF without a CR before it does not split.
QStringList SadalitRindas(const QString& teksts) {
    QStringList r;
    int sak = 0;
    for (;;) {
        const int cr = teksts.indexOf(QLatin1Char('\r'), sak);
        if (cr < 0) break;
        r << teksts.mid(sak, cr - sak);
        sak = cr + 1;
        if (sak < teksts.size() && teksts.at(sak) == QLatin1Char('\n')) ++sak;
    }
    // After a closing line break `sak` equals the length, so nothing is added; text after the last
    // break still counts as a line.
    if (sak < teksts.size()) r << teksts.mid(sak);
    return r;
}

// The same units go out twice: as the returned text, one per line, and as a list when the caller
// passes one.
QString MervienibuSaraksts(db::Connection& c, QStringList* saraksts) {
    QString s = db::scalar<QString>(c, QStringLiteral("SELECT FIRST 1 MERVIENIBAS FROM N_ISI2"));
    if (saraksts) saraksts->clear();
    if (s.isEmpty()) {
        QStringList vienibas;
        // The comparison also leaves out rows where the unit is NULL. There is no ORDER BY, so the
        // order of the proposed units is not fixed.
        db::Query q(c, QStringLiteral("SELECT DISTINCT MERVIENIBA FROM N_KLPREC WHERE MERVIENIBA <> ''"));
        for (q.open(); !q.eof(); q.next())
            vienibas << q.field(0).asString();
        q.close();
        if (saraksts) *saraksts = vienibas;
        // only proposed: the list is stored when the settings are saved, never by a window reading it
        s = vienibas.join(QStringLiteral("\r\n"));
    } else if (saraksts) {
        *saraksts = SadalitRindas(s);
    }
    return s;
}

// Unlike the units there is no fallback: an empty setting gives an empty text and an empty list.
QString PasutijumuRinduStatusi(db::Connection& c, QStringList* saraksts) {
    const QString s = db::scalar<QString>(c, QStringLiteral("SELECT FIRST 1 PASPRCSTATUS FROM N_ISI2"));
    if (saraksts) *saraksts = SadalitRindas(s);
    return s;
}
