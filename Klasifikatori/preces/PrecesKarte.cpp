/*
 * Reads, checks and writes one goods item as a card, a map of column names to values, and offers
 * price helpers and look-ups around it. A card starts empty, from a stored row or as a copy; the
 * column list always comes from the table itself, so the INSERT and UPDATE built from it follow
 * the table. Saving runs the checks in order, puts removed articles back if asked, stops when
 * nothing changed, and only then stamps, logs and writes. `sakotneja` holds the values as read and
 * is what changes are measured against, so it is renewed after a save. Writers ask for the right
 * first and put their statements in a SaveScope that needs an explicit commit.
 */
#include "Klasifikatori/preces/PrecesKarte.h"
#include "Klasifikatori/preces/PrecesKomentari.h"
#include "common/aprekini/CenuAlgoritmi.h"
#include "common/data/MainFormDati.h"
#include "common/data/Operacijas.h"
#include "common/data/RakstitajuTiesibas.h"
#include "common/data/Valodas.h"
#include "common/data/Zimogi.h"
#include "common/stock/Cenas.h"
#include "platform/core/Clock.h"
#include "platform/core/Error.h"
#include "platform/core/NumberFormat.h"
#include "platform/db/Query.h"
#include "platform/db/SaveScope.h"
#include "platform/db/Sql.h"
#include "sesija/Cenas.h"
#include "sesija/Operacijas.h"
#include <QDateTime>
#include <QRegularExpression>
#include <QSet>

namespace {

const QString kartesTabula = QStringLiteral("N_KLPREC");

// The key and the form name are plain Latin-1; the Latvian default text is UTF-8 and would lose
// its letters if read as Latin-1.
QString kartesTeksts(const char* logs, const char* atslega, const char* teksts) {
    return TranslateLine(QLatin1String(logs), QLatin1String(atslega), QString::fromUtf8(teksts));
}

// The first article has no number in its column name: 1 gives ARTIKULS, 4 gives ARTIKULS4. Loops
// over the articles rely on this instead of treating the first one apart.
QString artKolonna(int k) {
    return k == 1 ? QStringLiteral("ARTIKULS") : QStringLiteral("ARTIKULS%1").arg(k);
}

// Reads the goods row (none for key -1) into a card of its columns.
PrecesKarte lasitKarti(db::Connection& c, qint64 prece) {
    // A key that matches no row still yields the field list, so a new card knows its columns
    // without a second query on the table's structure.
    db::Query q(c, QStringLiteral("SELECT * FROM N_KLPREC WHERE ISN = :K"));
    q.setParam(u"K", prece);
    q.open();
    PrecesKarte k;
    // Names are put in upper case because the rest of the code looks columns up by upper case
    // literals.
    for (int i = 0; i < q.fieldCount(); ++i)
        k.kolonnas << q.fieldName(i).toUpper();
    if (!q.eof())
        for (int i = 0; i < q.fieldCount(); ++i)
            k.vertibas.insert(k.kolonnas[i], q.field(i).value());
    return k;
}

// "ARTIKULS GNOS" lines of the goods a query found; after the 22nd the list stops with `beigas`.
QString precuRindas(db::Query& q, const QString& beigas) {
    QString t;
    int n = 0;
    for (q.open(); !q.eof(); q.next()) {
        t += q.field(0).asString() + QLatin1Char(' ') + q.field(1).asString() + QLatin1Char('\n');
        if (++n == 22) {
            t += beigas;
            break;
        }
    }
    // No goods gives an empty text, and the callers take exactly that as "no duplicate found".
    return n ? t : QString();
}

// A price that appears or disappears counts as a change, so NULL against 0 is one; two NULLs are
// not. Otherwise the numbers are compared exactly, without a tolerance.
bool cenaMainita(const db::Value& a, const db::Value& b) {
    if (a.isNull() || b.isNull()) return a.isNull() != b.isNull();
    return a.toDouble() != b.toDouble();
}

} // namespace

// Builds a card for an item not stored yet. Columns not set here stay without a value, and the
// insert leaves such columns out, so the database gives them their defaults.
PrecesKarte JaunaPrecesKarte(db::Connection& c, qint64 grupa, double pvn, const QString& mervieniba,
                             bool webNesutit) {
    PrecesKarte k = lasitKarti(c, -1);
    k.set(QStringLiteral("ISPRGRUPA"), grupa);
    k.set(QStringLiteral("NODOKLIS"), pvn);
    for (const char* g : {"ISPAPILDGRUP1", "ISPAPILDGRUP2", "ISPAPILDGRUP3"})
        k.set(QLatin1String(g), 1);
    k.set(QStringLiteral("MERVIENIBA"), mervieniba);
    // Set only when asked; otherwise the column has no value and is not named in the INSERT.
    if (webNesutit) k.set(QStringLiteral("WEB_NESUTIT"), QStringLiteral("T"));
    return k;
}

PrecesKarte AtvertPrecesKarti(db::Connection& c, qint64 prece) {
    PrecesKarte k = lasitKarti(c, prece);
    // An item deleted by someone else in the meantime shows up here as a card without values.
    if (k.vertibas.isEmpty()) throw core::Error(QStringLiteral("Prece nav atrasta !!!"));
    // The web comments must be in the card before `sakotneja` is copied from it. Loaded afterwards
    // they would differ from the original values and an untouched card would look edited.
    IelasitWebKomentarus(c, prece, k.vertibas);
    k.sakotneja = k.vertibas;
    k.jauna = false;
    return k;
}

PrecesKarte KopetPrecesKarti(db::Connection& c, qint64 avots, qint64 grupa, const QString& lietotajs) {
    PrecesKarte no = lasitKarti(c, avots);
    PrecesKarte k = lasitKarti(c, -1);
    k.set(QStringLiteral("ISPRGRUPA"), grupa);
    // The source's key is left out, so the copy does not point at the row it came from and gets
    // its own key when saved.
    for (auto i = no.vertibas.cbegin(); i != no.vertibas.cend(); ++i)
        if (i.key() != QLatin1String("ISN")) k.set(i.key(), i.value());
    // The first article may not repeat among the goods, so a copy that kept it would be refused at
    // saving. Articles 2 to 7 are carried over and go through the question on repeats.
    k.set(QStringLiteral("ARTIKULS"), QString());
    const QDateTime tagad = core::now();
    // The copied entry and edit stamps belong to the source item, so they are replaced by the
    // present moment and user.
    k.set(QStringLiteral("IEVDAT"), tagad);
    k.set(QStringLiteral("EDITDAT"), tagad);
    k.set(QStringLiteral("IEVKODS"), lietotajs);
    k.set(QStringLiteral("EDITKODS"), lietotajs);
    return k;
}

// Finds the list of obligatory fields that applies to a group: its own, or else that of the
// nearest parent that has one. With an empty list in group 30 and a filled one in its parent 12,
// the list of 12 applies and the parents above it are not read. A missing group or the top of the
// tree gives an empty text, meaning nothing is obligatory.
QString GrupasObligatieLauki(db::Connection& c, qint64 grupa) {
    QSet<qint64> redzetas; // a parent loop ends the walk
    while (grupa > 0 && !redzetas.contains(grupa)) {
        redzetas.insert(grupa);
        db::Query q(c, QStringLiteral("SELECT PRECOBLIGLAUKI, ISPARENT FROM N_PRGRUP WHERE ISN = :K"));
        q.setParam(u"K", grupa);
        q.open();
        if (q.eof()) break;
        const QString t = q.field(0).asString();
        if (!t.isEmpty()) return t;
        grupa = q.field(1).asInt64();
    }
    return {};
}

// True means the save must be refused. A repeated first article is refused outright; repeats of
// articles 2 to 7 are put to the user and pass with a yes. The item itself is kept out of the
// comparison by its key.
bool ArtikuliAtkartojas(db::Connection& c, const PrecesKarte& k, const PrecesSaglabasana& s) {
    const qint64 isn = k.isn();
    const QString art1 = k.t(QStringLiteral("ARTIKULS"));
    if (!art1.isEmpty()) {
        db::Query q(c, QStringLiteral("SELECT ARTIKULS, GNOS FROM N_KLPREC WHERE ARTIKULS = :A AND ISN <> :K "
                                      "ORDER BY ISN"));
        q.setParam(u"A", art1).setParam(u"K", isn);
        const QString saraksts = precuRindas(q, QStringLiteral(" un citur ..."));
        if (!saraksts.isEmpty()) {
            if (s.zina)
                s.zina(kartesTeksts("n_klprec", "ArtikuliAtkart1", "Sakrīt 1. artikuls ar :\n") + saraksts);
            return true;
        }
    }
    for (int n = 2; n <= 7; ++n) {
        const QString a = k.t(artKolonna(n));
        if (a.isEmpty()) continue;
        QString kur;
        // A 7th article longer than 13 characters is compared with other 7th articles alone; with
        // 13 or fewer it is searched for in all the article and package code columns, like
        // articles 2 to 6.
        if (n == 7 && a.length() > 13) {
            kur = QStringLiteral("ARTIKULS7 = :A");
        } else {
            // Seven article columns and three package codes share one parameter, so an article 3
            // that equals another item's ARTIKULS5 or EAN_KASTE is found too.
            QStringList v;
            for (int j = 1; j <= 7; ++j)
                v << artKolonna(j) + QStringLiteral(" = :A");
            v << QStringLiteral("EAN_KASTE = :A") << QStringLiteral("EAN_KASTELIELA = :A")
              << QStringLiteral("EAN_PALETE = :A");
            kur = QLatin1Char('(') + v.join(QStringLiteral(" OR ")) + QLatin1Char(')');
        }
        db::Query q(c, QStringLiteral("SELECT ARTIKULS, GNOS FROM N_KLPREC WHERE ") + kur +
                           QStringLiteral(" AND ISN <> :K ORDER BY ISN"));
        q.setParam(u"A", a).setParam(u"K", isn);
        const QString saraksts = precuRindas(q, QStringLiteral(" un citur ...\n"));
        if (saraksts.isEmpty()) continue;
        const QString jautajums = QStringLiteral("Precē(s):\n") + saraksts +
                                  QStringLiteral("\n atkārtojas ") + QString::number(n) +
                                  QStringLiteral(". artikuls. \n Vai saglabāt ? ");
        // Without a way to ask, a repeat counts as refused. A yes covers just this article; the
        // loop goes on and may ask again for the next one.
        if (!s.jautat || !s.jautat(jautajums)) return true;
    }
    return false;
}

namespace {

// The obligatory columns of the group's list that the card leaves empty: the first one's message.
QString obligatoLaukuKluda(const PrecesKarte& k, const QString& saraksts, const PrecesSaglabasana& s) {
    for (const QString& kol : k.kolonnas) {
        // The list holds columns as ".NAME|", and both marks are needed for the match: without the
        // closing one, PARDCENA1 would also be found in ".PARDCENA10|". The columns are walked in
        // table order, so that order decides which empty field is named first.
        if (!saraksts.contains(QLatin1Char('.') + kol + QLatin1Char('|'))) continue;
        if (!k.t(kol).isEmpty()) continue;
        // The caller may know a readable caption for the column; if it gives none, the column name
        // itself goes into the message.
        QString apraksts = s.laukaApraksts ? s.laukaApraksts(kol) : QString();
        if (apraksts.isEmpty()) apraksts = kol;
        return kartesTeksts("n_klprec", "SaveInN_KLPREC6",
                            "Nav aizpildīts šīs preču grupas obligātais lauks :") +
               apraksts + QLatin1Char(' ') +
               kartesTeksts("n_klprec", "SaveInN_KLPREC7", "\nsaglabāšana nenotiks !!!");
    }
    return {};
}

// The first attribute of the list that the goods item lacks: its message.
QString obligatoAtributuKluda(db::Connection& c, qint64 prece, const QString& saraksts) {
    // Picks attribute names out of the same list of obligatory fields. From
    // "ATRIBUTS_Krasa|.GNOS|" it takes "Krasa", the text up to the next "|", and continues the
    // search behind that mark.
    const QString zime = QStringLiteral("ATRIBUTS_");
    for (qsizetype p = saraksts.indexOf(zime); p >= 0;) {
        const qsizetype sak = p + zime.size();
        const qsizetype beigas = saraksts.indexOf(QLatin1Char('|'), sak);
        const QString vards = beigas < 0 ? saraksts.mid(sak) : saraksts.mid(sak, beigas - sak);
        const QString vertiba = db::scalar<QString>(
            c, QStringLiteral("SELECT FIRST 1 VERTIBA FROM O_ATRIBUTI WHERE ISPRECE = :P AND GNOS = :G"),
            {{"P", prece}, {"G", vards}});
        if (vertiba.isEmpty())
            return kartesTeksts("n_klprec", "SaveInN_KLPREC8",
                                "Nav aizpildīts šīs preču grupas obligātais atribūta lauks :") +
                   QLatin1Char(' ') + vards +
                   kartesTeksts("n_klprec", "SaveInN_KLPREC9",
                                "\nsaglabāšana nenotiks !!!\nIestāda šķirklī Web datiem");
        // A name without a closing "|" runs to the end of the list, so nothing can follow it.
        if (beigas < 0) break;
        p = saraksts.indexOf(zime, beigas + 1);
    }
    return {};
}

// Articles the edit removed go back into the extra-article list, with a notice each.
void atjaunotArtikulus(PrecesKarte& k, const PrecesSaglabasana& s) {
    const QString papild = QStringLiteral("ARTIKULI_N");
    QSet<QString> tagad;
    // Collects the articles as edited, so that one moved from field 2 to field 5 is not taken for
    // a removed one.
    for (int j = 1; j <= 7; ++j)
        tagad.insert(k.t(artKolonna(j)));
    const auto pievienot = [&](const QString& a) {
        // Entries are appended wrapped in marks, so a list grows as "|A||B|". The empty parts this
        // makes between neighbours are dropped when the list is split below.
        k.set(papild, k.t(papild) + QLatin1Char('|') + a + QLatin1Char('|'));
    };
    for (int j = 1; j <= 7; ++j) {
        const QString a = k.sakotneja.value(artKolonna(j)).toString();
        if (a.isEmpty() || tagad.contains(a) || k.t(papild).contains(a)) continue;
        // The message key follows the article's number: the 1st uses SaveInN_KLPREC11, the 7th
        // SaveInN_KLPREC17, and the extra list below has 18.
        if (s.zina)
            s.zina(TranslateLine(
                QStringLiteral("n_klprec"), QStringLiteral("SaveInN_KLPREC%1").arg(10 + j),
                QStringLiteral("Dzēstais %1. artikuls atjaunots papildartikulu sarakstā !!!").arg(j)));
        pievienot(a);
    }
    // The extra list is compared as it was read, since the user may have deleted entries from it.
    // It comes in two forms: with "|" marks, or one article per line; a list containing any "|" is
    // split by that alone.
    const QString bija = k.sakotneja.value(papild).toString();
    const QStringList dalas =
        bija.contains(QLatin1Char('|'))
            ? bija.split(QLatin1Char('|'), Qt::SkipEmptyParts)
            : bija.split(QRegularExpression(QStringLiteral("[\r\n]+")), Qt::SkipEmptyParts);
    for (const QString& a : dalas) {
        if (tagad.contains(a) || k.t(papild).contains(a)) continue;
        if (s.zina)
            s.zina(kartesTeksts("n_klprec", "SaveInN_KLPREC18",
                                "Dzēstais papildartikuls atjaunots papildartikulu sarakstā !!!"));
        pievienot(a);
    }
}

} // namespace

namespace {

// Whether the card differs from the row it read, by the stored-value rule (an empty text over a NULL
// and the same number again are no change).
bool karteMainita(const PrecesKarte& k) {
    // The key is left out because it identifies the row and is not a value the user edits.
    for (const QString& n : k.kolonnas)
        if (n != QLatin1String("ISN") && !db::sameStoredValue(k.sakotneja.value(n), k.v(n))) return true;
    return false;
}

} // namespace

// Returns 1 when the card is stored or needs no storing and -1 when a check refuses it, with the
// reason passed to `s.zina`. A missing right or a database error leaves as an exception instead.
// The order matters: checks come before any write, and the card's stamps are set only after it is
// known to have changed.
int SaveInN_KLPREC(TMainFormDati& sesija, db::Connection& c, PrecesKarte& k, const PrecesSaglabasana& s) {
    PrasitTiesibas(sesija.LietotajaDati(), RakstitajaVeids::Preces,
                   k.jauna ? Darbiba::Jauns : Darbiba::Labot);
    const auto atteikt = [&](const QString& zina) {
        if (s.zina) s.zina(zina);
        return -1;
    };
    // Trimmed before the comparison with other goods, so "A1 " is recognised as a repeat of "A1"
    // and stored without the blanks.
    k.set(QStringLiteral("ARTIKULS"), k.t(QStringLiteral("ARTIKULS")).trimmed());
    if (k.t(QStringLiteral("GNOS")).isEmpty())
        return atteikt(kartesTeksts("PardCenuAlgoritmi", "btParrekinatGrupaiClick1",
                                    "Obligāti jāievada zovade nosaukums !!!"));
    if (k.t(QStringLiteral("MERVIENIBA")).isEmpty())
        return atteikt(
            kartesTeksts("n_klprec", "SaveInN_KLPREC2", "Obligāti jāievada zovade mērvienība !!!"));
    if (k.v(QStringLiteral("ISPRGRUPA")).toInt64() == 0)
        return atteikt(kartesTeksts("PardCenuAlgoritmi", "btParrekinatGrupaiClick2",
                                    "Obligāti jāievada zovade grupa !!!"));
    if (ArtikuliAtkartojas(c, k, s))
        return atteikt(
            kartesTeksts("n_klprec", "SaveInN_KLPREC4",
                         "Pirmais artikuls nedrīkst atkārtoties \n vai bez atļaujas atkārtojas kāds "
                         "no 2-7 artikula !!!"));
    // With this setting on, at least one of the four columns must hold "T"; an inactive item
    // passes through NEAKTIVA.
    if (s.parbGabalprece) {
        bool ir = false;
        for (const char* kol : {"GABALPRECE", "EXPSVARI", "EXPSVARI2", "NEAKTIVA"})
            ir = ir || k.t(QLatin1String(kol)) == QLatin1String("T");
        if (!ir)
            return atteikt(
                kartesTeksts("n_klprec", "SaveInN_KLPREC5",
                             "Precei jābūt aizpildītam kādam no : \nGabalprece, Eksports uz svariem, "
                             "Eksports uz kases svariem vai Neaktīva !!!"));
    }
    const QString obligati = GrupasObligatieLauki(c, k.v(QStringLiteral("ISPRGRUPA")).toInt64());
    if (!obligati.isEmpty()) {
        const QString kluda = obligatoLaukuKluda(k, obligati, s);
        if (!kluda.isEmpty()) return atteikt(kluda);
        // Attributes hang on the item's key, which a new card has not got yet, so they are
        // demanded from the second save on.
        if (!k.jauna) {
            const QString atr = obligatoAtributuKluda(c, k.isn(), obligati);
            if (!atr.isEmpty()) return atteikt(atr);
        }
    }
    // The sixteen sale prices are compared with those read, stopping at the first difference. The
    // price act is looked up only when one differs, so other fields of an item in a campaign can
    // still be saved.
    if (s.nemainitAkcijuCenu) {
        bool mainita = false;
        for (int n = 1; n <= 16 && !mainita; ++n) {
            const QString kol = QStringLiteral("PARDCENA%1").arg(n);
            mainita = cenaMainita(k.v(kol), k.sakotneja.value(kol));
        }
        if (mainita && PedejaisParcenosanasAkts(sesija, int(k.isn()), 0, core::today()))
            return atteikt(kartesTeksts("n_klprec", "SaveInN_KLPREC10",
                                        "Prece ir akcijā, pārdošanas cenu mainīt nedrīkst !!!"));
    }
    // Has to come before the comparison and the UPDATE, as the restored articles are written
    // through the card's ARTIKULI_N like any other column.
    if (s.nedzestArtikulus && !k.jauna) atjaunotArtikulus(k, s);
    // a stored item saved as it was read keeps its stamps and logs no edit
    if (!k.jauna && !karteMainita(k)) return 1;
    // Stamping changes columns of the card. Done before the comparison above, it would make every
    // card look edited.
    ZimogotIerakstu(k.vertibas, s.lietotajs);

    const QString piezime = k.t(QStringLiteral("ARTIKULS")) + QLatin1Char('|') + k.t(QStringLiteral("GNOS"));
    // The log row and the goods row go in one scope with a single commit, so an error between them
    // leaves neither behind.
    db::SaveScope save(c);
    if (k.jauna) {
        QStringList kol, vert;
        db::Params p;
        for (const QString& n : k.kolonnas) {
            // The key is given by the database and comes back through RETURNING. Columns without a
            // value are not named, which lets their defaults work; an explicit NULL would override
            // them.
            if (n == QLatin1String("ISN") || k.v(n).isNull()) continue;
            kol << n;
            vert << QLatin1Char(':') + n;
            p.set(n, k.v(n));
        }
        const qint64 isn =
            db::insertReturning(c,
                                QStringLiteral("INSERT INTO N_KLPREC (%1) VALUES (%2) RETURNING ISN")
                                    .arg(kol.join(QLatin1Char(',')), vert.join(QLatin1Char(','))),
                                p);
        InsertOperacijaIB(c, sesija.LietotajaVards, QStringLiteral("J"), k.t(QStringLiteral("GNOS")),
                          kartesTabula, core::today(), int(isn), piezime, {}, int(isn));
        // Gives a new item the special prices that clients have on other goods of its group.
        // DISTINCT folds equal rows: if ten goods carry the same price for one client, the new
        // item gets one row. The CAST is there because Firebird needs a type for a parameter that
        // stands in the select list.
        if (s.visuPrecuGrupu) {
            db::Query q(
                c, QStringLiteral(
                       "INSERT INTO O_SPECCENAS (ISPRECE, ISKLIENT, CENA_1, CENA_2, CENA_3, CENA_4, CENA_5, "
                       "ATLAIDE, FLAG, DAT_NO, DAT_LIDZ) SELECT DISTINCT CAST(:P AS INTEGER), S.ISKLIENT, "
                       "S.CENA_1, S.CENA_2, "
                       "S.CENA_3, S.CENA_4, S.CENA_5, S.ATLAIDE, S.FLAG, S.DAT_NO, S.DAT_LIDZ FROM "
                       "O_SPECCENAS S JOIN N_KLPREC K ON K.ISN = S.ISPRECE WHERE K.ISPRGRUPA = :G AND "
                       "K.ISN <> :P"));
            q.setParam(u"P", isn).setParam(u"G", k.v(QStringLiteral("ISPRGRUPA")));
            q.exec();
        }
        save.commit();
        // The key and the stored state are put into the card only after the commit. If anything
        // above throws, the card is still a new one and can be saved again.
        k.set(QStringLiteral("ISN"), isn);
        k.jauna = false;
    } else {
        const PrecesKarte& kk = k;
        // Logged before the UPDATE, while the row still holds the old values; the function passed
        // in supplies the new ones from the card. For a column the card does not have it gives
        // nullopt, which is different from a value that is NULL.
        InsertOperacijaIB(
            c, sesija.LietotajaVards, QStringLiteral("L"), k.t(QStringLiteral("GNOS")), kartesTabula,
            core::today(), int(k.isn()), piezime,
            [&kk](const QString& kol) -> std::optional<db::Value> {
                if (!kk.vertibas.contains(kol.toUpper())) return std::nullopt;
                return kk.v(kol.toUpper());
            },
            int(k.isn()));
        QStringList set;
        db::Params p;
        for (const QString& n : k.kolonnas) {
            if (n == QLatin1String("ISN")) continue;
            // Unlike the insert, the update names every column but the key, also those without a
            // value, because a field the user emptied must become NULL in the row.
            set << n + QStringLiteral("=:") + n;
            p.set(n, k.v(n));
        }
        // The key has a parameter name of its own, apart from those made out of column names.
        p.set(QStringLiteral("K_ISN"), k.isn());
        db::Query q(
            c, QStringLiteral("UPDATE N_KLPREC SET %1 WHERE ISN=:K_ISN").arg(set.join(QLatin1Char(','))));
        q.setParams(p);
        q.exec();
        save.commit();
    }
    // What was just stored becomes the new basis for comparison, so saving again without an edit
    // ends at the early return.
    k.sakotneja = k.vertibas;
    return 1;
}

void DzestPreci(TMainFormDati& sesija, db::Connection& c, qint64 prece) {
    PrasitTiesibas(sesija.LietotajaDati(), RakstitajaVeids::Preces, Darbiba::Dzest);
    // Read before the row is gone, as the log needs it afterwards. COALESCE keeps the note whole:
    // in SQL a NULL on either side of || would make the entire text NULL.
    const QString piezime = db::scalar<QString>(
        c,
        QStringLiteral(
            "SELECT COALESCE(ARTIKULS, '') || '|' || COALESCE(GNOS, '') FROM N_KLPREC WHERE ISN = :K"),
        {{"K", prece}});
    // the goods item and its minimums go together or stay together
    db::SaveScope save(c);
    // The minimums refer to the item by ISPRECE, so they go first and the item they point at last.
    for (const char* sql : {"DELETE FROM O_MINIMUMI WHERE ISPRECE=:K", "DELETE FROM N_KLPREC WHERE ISN=:K"}) {
        db::Query q(c, QLatin1String(sql));
        q.setParam(u"K", prece);
        q.exec();
    }
    save.commit();
    // Logged after the commit, so a delete that the database refuses leaves no "D" row behind.
    InsertOperacija(sesija, QStringLiteral("D"), QString(), kartesTabula, core::today(), int(prece), piezime,
                    {}, int(prece));
}

QString PrecesDzesanasKluda(const QString& iemesls) {
    return kartesTeksts("Klasifikators", "btDeleteClick3",
                        "Dzēšana netiks izdarīta, atrasti dati saistītajās tabulās (datu bāzēs) !!!") +
           QLatin1Char('\n') + iemesls;
}

// The current day counts as the first day of validity, hence the minus one: 5 days from 10 March
// end on 14 March, and 1 day ends today. Zero means no period is given and also yields today.
QDate DerigumaDatums(int derdienas, const QDate& sodien) {
    return derdienas != 0 ? sodien.addDays(derdienas - 1) : sodien;
}

// The general setting hides purchase prices from everyone. The second one works only together with
// the user's own mark "T".
bool IepCenasSlepenas(bool neraditIepCenu, bool nerIepCenuIezim, const QString& nerIepCenuUser) {
    return neraditIepCenu || (nerIepCenuIezim && nerIepCenuUser == QLatin1String("T"));
}

// Both end days belong to the campaign. The date is passed as midnight and compared with the
// campaign's first and last day. EXISTS makes the item's presence in the act count once, however
// many rows it has there.
bool IrIepCenuAkcija(db::Connection& c, qint64 prece, const QDate& datums) {
    return db::scalar<int>(
               c,
               QStringLiteral("SELECT COUNT(*) FROM O_PARCPV H WHERE H.PZ_VEIDS = 1 AND "
                              "H.AKCIJA_IEPC_NO <= :D AND H.AKCIJA_IEPC_LIDZ >= :D AND EXISTS "
                              "(SELECT 1 FROM O_PARCPR R WHERE R.ISPARCPV = H.ISN AND R.ISPRECE = :P)"),
               {{"D", QDateTime(datums, QTime(0, 0))}, {"P", prece}}) > 0;
}

// Takes the tax out of a price: 12.10 at 21 percent gives 10. A missing price gives an empty text,
// so it is not shown as 0.
QString CenaBezPvnTeksts(const db::Value& cena, const db::Value& pvn) {
    if (cena.isNull()) return {};
    return core::shortestText(cena.toDouble() / (1 + pvn.toDouble() / 100));
}

// Builds the query of one of three price histories, newest first. The cases differ in tables, in
// the department column and in the sort column; the department filter and the order are added
// after the switch, as the filter must stand before ORDER BY. Percentages are added with their
// sign: CENA 100 with ATLAIDE -10 and 21 percent tax gives 90 without and 108.90 with tax.
CenuVesturesVaicajums CenuVesturesSql(CenuVesture v, qint64 prece, const QString& nodalas) {
    QString sql, nod, kartiba;
    switch (v) {
    case CenuVesture::Sanemsana:
        sql = QStringLiteral(
            "SELECT P.CENA * (1 + COALESCE(P.ATLAIDE, 0) / 100) * (1 + COALESCE(P.NODOKLIS, 0) / 100) AS "
            "CENAARPVN, "
            "P.CENA * (1 + COALESCE(P.ATLAIDE, 0) / 100) AS CENABEZPVN, H.DAT_SANEM, K.GNOS AS KLIENTS, "
            "K.COLOR_IEP_C, H.NR_PAVADZ, D.GNOS AS NODALA, P.DAUDZUMS FROM O_PRECE P JOIN O_PAVADZ H ON "
            "H.ISN = P.ISPAVADZ LEFT JOIN N_KLIENT K ON K.ISN = H.ISKLIENT LEFT JOIN N_DEPART D ON "
            "D.ISN = H.ISNODALA WHERE P.ISPRECE = :PRECE");
        nod = QStringLiteral("H.ISNODALA");
        kartiba = QStringLiteral(" ORDER BY H.DAT_SANEM DESCENDING");
        break;
    case CenuVesture::Akcijas:
        sql = QStringLiteral(
            "SELECT H.AKCIJA_NO, H.AKCIJA_LIDZ, R.CENA_NO, R.CENA_UZ, R.KADA_CENA, H.NR_PAVADZ, "
            "H.DATUMS, D.GNOS AS NODALA FROM O_PARCPR R JOIN O_PARCPV H ON H.ISN = R.ISPARCPV "
            "LEFT JOIN N_DEPART D ON D.ISN = H.ISNODALA WHERE H.PZ_VEIDS = 1 AND "
            "R.ISPRECE = :PRECE");
        nod = QStringLiteral("H.ISNODALA");
        kartiba = QStringLiteral(" ORDER BY H.AKCIJA_NO DESCENDING");
        break;
    case CenuVesture::Izrakstisana:
        sql = QStringLiteral(
            "SELECT P.CENA * (1 + COALESCE(P.PIECENOJ, 0) / 100) * (1 + COALESCE(P.NODOKLIS, 0) / 100) AS "
            "CENAARPVN, P.CENA * (1 + COALESCE(P.PIECENOJ, 0) / 100) AS CENABEZPVN, H.DATUMS, K.GNOS AS "
            "KLIENTS, K.COLOR_IEP_C, H.NR_PAVADZ, D.GNOS AS NODALA, P.DAUDZUMS FROM O_PRCOUT P JOIN O_PAVOUT "
            "H "
            "ON H.ISN = P.ISPAVOUT LEFT JOIN N_KLIENT K ON K.ISN = H.ISKLIENT LEFT JOIN N_DEPART D ON "
            "D.ISN = H.ISNODALA WHERE P.ISPRECE = :PRECE");
        nod = QStringLiteral("H.ISNODALA");
        kartiba = QStringLiteral(" ORDER BY H.DATUMS DESCENDING");
        break;
    }
    // The text is turned into keys first and the SQL list is built from those. When there are
    // none, no filter is added and the history covers all departments.
    const std::vector<qint64> atlautas = db::parseKeyList(nodalas);
    if (!atlautas.empty())
        sql += QStringLiteral(" AND ") + nod + QStringLiteral(" IN (") + db::keyListSql(atlautas) +
               QLatin1Char(')');
    return {sql + kartiba, {{"PRECE", prece}}};
}

// Any value other than "T" and "2", an empty one included, means that no mark-up is calculated.
PiecenojumaBaze PiecenojumaBazeNo(const QString& vertiba) {
    if (vertiba == QLatin1String("T")) return PiecenojumaBaze::JaunaIepCena;
    if (vertiba == QLatin1String("2")) return PiecenojumaBaze::NetCena;
    return PiecenojumaBaze::Nav;
}

namespace {

// The mark-up in percent of a price without tax over the chosen base: 12.50 over 10 gives 12.5 /
// 10 * 100 - 100 = 25. With the NET price as base, price 2 gets no mark-up.
std::optional<double> piecenojums(int n, const QString& bezPvn, const CenasPamats& p, PiecenojumaBaze b) {
    const double baze = b == PiecenojumaBaze::JaunaIepCena        ? p.newIepCena
                        : b == PiecenojumaBaze::NetCena && n != 2 ? p.netCena
                                                                  : 0;
    // A zero base means there is nothing to calculate and also prevents a division by zero. It
    // stands before the parsing, so a text that is no number raises an error only where a mark-up
    // is wanted.
    if (baze == 0) return std::nullopt;
    const auto cena = core::parseNumber(bezPvn);
    if (!cena) throw core::Error(QStringLiteral("\"%1\" nav derīgs skaitlis").arg(bezPvn));
    return *cena / baze * 100 - 100;
}

} // namespace

// From a price typed without tax comes the price with tax and the mark-up: "10" at 21 percent
// gives 12.1. A text that is no number leaves the price unset, and it raises an error in the
// mark-up step if there is a base to compare with.
CenasIzeja BezPvnIzeja(int n, const QString& teksts, const CenasPamats& p, PiecenojumaBaze b) {
    CenasIzeja r;
    if (const auto x = core::parseNumber(teksts))
        // through the general text form: at most 15 significant digits, no rounding to cents
        r.pardcena = core::parseNumber(core::shortestText(*x * (1 + p.pvn / 100)));
    r.piecen = piecenojums(n, teksts, p, b);
    return r;
}

// The opposite direction: 12.1 at 21 percent gives the text "10". The mark-up is taken from that
// text and not from the unrounded quotient, so it agrees with the price the user sees.
CenasIzeja ArPvnIzeja(int n, const db::Value& pardcena, const CenasPamats& p, PiecenojumaBaze b) {
    CenasIzeja r;
    r.bezPvn = core::shortestText(pardcena.toDouble() / (1 + p.pvn / 100));
    r.piecen = piecenojums(n, r.bezPvn, p, b);
    return r;
}

// Stores a single sale price without going through the whole card. An empty result means there is
// nothing to tell; a text is the refusal to show, used when the item is in a campaign and its
// prices are locked. Only the one column is written, so other edits in an open card are neither
// saved nor lost.
QString SaglabatPardCenu(TMainFormDati& sesija, db::Connection& c, qint64 prece, int n, const db::Value& cena,
                         bool nemainitAkcijuCenu) {
    // The number becomes part of a column name, so it is limited to the existing PARDCENA1 to
    // PARDCENA16 before any SQL is built.
    if (n < 1 || n > 16) throw core::Error(QStringLiteral("Nepareizs cenas numurs: %1").arg(n));
    // a price of the card is a change of the goods item
    PrasitTiesibas(sesija.LietotajaDati(), RakstitajaVeids::Preces, Darbiba::Labot);
    if (nemainitAkcijuCenu && PedejaisParcenosanasAkts(sesija, int(prece), 0, core::today()))
        return kartesTeksts("n_klprec", "SaveInN_KLPREC10",
                            "Prece ir akcijā, pārdošanas cenu mainīt nedrīkst !!!");
    const QString kol = QStringLiteral("PARDCENA%1").arg(n);
    db::Query r(c, QStringLiteral("SELECT ARTIKULS, GNOS FROM N_KLPREC WHERE ISN = :K"));
    r.setParam(u"K", prece);
    r.open();
    if (r.eof()) return {}; // not stored yet: no row to change
    const QString artikuls = r.field(0).asString(), gnos = r.field(1).asString();
    r.close();
    db::SaveScope save(c);
    InsertOperacijaIB(
        sesija, QStringLiteral("L"), gnos, kartesTabula, core::today(), int(prece),
        artikuls + QLatin1Char('|') + gnos,
        [&](const QString& k) -> std::optional<db::Value> {
            if (k.toUpper() == kol) return cena;
            return std::nullopt;
        },
        int(prece));
    db::Query u(c, QStringLiteral("UPDATE N_KLPREC SET %1 = :C WHERE ISN = :K").arg(kol));
    u.setParam(u"C", cena).setParam(u"K", prece);
    u.exec();
    save.commit();
    return {};
}

namespace {

// A column name cannot be passed as a parameter and is put into the SQL as text, so it has to be
// one of these three. Both the reading and the saving of a switch go through here.
QString cenuSledzaKolonna(const QString& kolonna) {
    return db::checkedIdentifier(kolonna,
                                 {QStringLiteral("PIEC_1_JAUNCENA"), QStringLiteral("RECALC_PIEC_1_2"),
                                  QStringLiteral("PARREK_JAUNCENA")});
}

} // namespace

QString CenuSledzis(db::Connection& c, const QString& kolonna) {
    return db::scalar<QString>(
        c, QStringLiteral("SELECT FIRST 1 %1 FROM N_ISI2").arg(cenuSledzaKolonna(kolonna)));
}

void SaglabatCenuSledzi(db::Connection& c, const Lietotajs& l, const QString& kolonna,
                        const QString& vertiba) {
    PrasitTiesibas(l, RakstitajaVeids::Preces, Darbiba::Labot);
    db::SaveScope save(c);
    // There is no WHERE, so the switch is set in every row of N_ISI2 and the reader above may take
    // the first one it gets.
    db::Query q(c, QStringLiteral("UPDATE N_ISI2 SET %1 = :V").arg(cenuSledzaKolonna(kolonna)));
    q.setParam(u"V", vertiba);
    q.exec();
    save.commit();
}

QString JaunasIepCenasParrekinsTeksts() {
    return QStringLiteral("Mainot 1. jauno iep.cenu pārrēķināt 1. un 5. pārdošanas cenu, NET cenu un "
                          "piecenojumus 3.,4.,6.,7 cenām");
}

// Stores a new purchase price together with the prices that follow from it. The price is written
// first, then the NET price and sale prices 1 and 5 are recalculated in the same scope, so a
// failing formula also takes back the purchase price. The log rows are added once that scope is
// closed.
void MainitJaunoIepCenu(TMainFormDati& sesija, db::Connection& c, qint64 prece,
                        const db::Value& jaunaIepCena) {
    PrasitTiesibas(sesija.LietotajaDati(), RakstitajaVeids::Preces, Darbiba::Labot);
    const QString gnos =
        db::scalar<QString>(c, QStringLiteral("SELECT GNOS FROM N_KLPREC WHERE ISN = :K"), {{"K", prece}});
    {
        db::SaveScope save(c);
        db::Query u(c, QStringLiteral("UPDATE N_KLPREC SET NEWIEPCENA = :C WHERE ISN = :K"));
        u.setParam(u"C", jaunaIepCena).setParam(u"K", prece);
        u.exec();
        // the formulas read the stored row, so they see the new purchase price
        TCenuAlgoritmuAprekins algoritmi(c, sesija.LietotajaDati(), RakstitajaVeids::Preces, Darbiba::Labot);
        algoritmi.ParrekinatNetCenu(int(prece));
        // First and last price number of the range are the same, so just price 1 is recalculated
        // here and just price 5 below; the prices between them are left alone.
        algoritmi.ParrekinatCenasPecAlgoritma(int(prece), 1, 1, false);
        algoritmi.ParrekinatCenasPecAlgoritma(int(prece), 5, 5, false);
        save.commit();
    }
    // the log connection commits by itself: rows only for what was stored
    for (const char* atslega : {"MAINA NO NEWIEPCENA", "MAINA NO NET_CENA"})
        InsertOperacija(sesija, QLatin1String(atslega), gnos, kartesTabula, core::today(), int(prece),
                        JaunasIepCenasParrekinsTeksts(), {}, int(prece));
}

// Divides the quantity in a box by a typed divisor: 24 and " 4 " give 6. An empty text, one that
// is no number, or zero gives no result, so the caller can leave its field as it is.
std::optional<double> DalitKasti(double skKaste, const QString& dalitajs) {
    const auto d = core::parseNumber(dalitajs.trimmed());
    if (!d || *d == 0) return std::nullopt;
    return skKaste / *d;
}

namespace {

// Article and name of the goods a statement with the parameter :T selects.
std::vector<std::pair<QString, QString>> artikuliUnNosaukumi(db::Connection& c, const QString& sql,
                                                             const QString& teksts) {
    // The statement must select the article first and the name second, as the fields are read by
    // position. Its sorting is kept in the returned list.
    db::Query q(c, sql);
    q.setParam(u"T", teksts);
    std::vector<std::pair<QString, QString>> r;
    for (q.open(); !q.eof(); q.next())
        r.emplace_back(q.field(0).asString(), q.field(1).asString());
    return r;
}

} // namespace

std::vector<std::pair<QString, QString>> ArtikuluSaraksts(db::Connection& c, const QString& artikuls) {
    // STARTING WITH: a '%' or '_' in the article is taken as itself
    return artikuliUnNosaukumi(
        c,
        QStringLiteral("SELECT ARTIKULS, GNOS FROM N_KLPREC WHERE ARTIKULS STARTING WITH :T "
                       "ORDER BY ARTIKULS DESCENDING, GNOS"),
        artikuls);
}

// Looks for goods whose name begins with the given text, not for those that contain it somewhere.
// Sorting by name puts the closest variants next to each other, and the article orders those with
// equal names.
std::vector<std::pair<QString, QString>> LidzigasPreces(db::Connection& c, const QString& nosaukums) {
    return artikuliUnNosaukumi(
        c,
        QStringLiteral(
            "SELECT ARTIKULS, GNOS FROM N_KLPREC WHERE GNOS STARTING WITH :T ORDER BY GNOS, ARTIKULS"),
        nosaukums);
}
