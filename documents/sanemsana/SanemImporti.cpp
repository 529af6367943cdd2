/*
 * Takes rows read from supplier files into receiving waybills. The Lasit functions turn file bytes
 * into records and throw at a malformed row, so an importer gets either the whole file or nothing.
 * An importer asks the user's right first, then checks that the waybill may be changed and
 * resolves articles to goods. The line-writing imports do their work inside SaglabatAtkartojot,
 * whose body can run again, so every counter and list it fills is reset at its start.
 * ImportetIepirkumaCenas differs: it adds no lines, but prices existing ones under one SaveScope.
 */
#include "documents/sanemsana/SanemImporti.h"
#include "common/aprekini/KlprecInfo.h"
#include "common/data/FirmasIestatijumi.h"
#include "common/data/Lietotajs.h"
#include "common/data/Operacijas.h"
#include "common/data/RakstitajuTiesibas.h"
#include "common/data/Tiesibas.h"
#include "common/data/Vaicajumi.h"
#include "common/data/Valodas.h"
#include "common/rakstitaji/RakstitajuPreces.h"
#include "common/rakstitaji/TO_preceTable.h"
#include "common/stock/Cenas.h"
#include "platform/core/CodePage.h"
#include "platform/core/Error.h"
#include "platform/core/NumberFormat.h"
#include "platform/db/Condition.h"
#include "platform/db/Query.h"
#include "platform/db/SaveScope.h"
#include "platform/db/Sql.h"
#include "sesija/Cenas.h"
#include "sesija/Operacijas.h"
#include "sesija/Tiesibas.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <algorithm>

namespace {

// Marked noreturn because callers use it as a guard and go straight on with the checked value,
// without an else branch.
[[noreturn]] void importaKluda(const QString& forma, const QString& atslega, const QString& teksts) {
    throw core::Error(TranslateLine(forma, atslega, teksts));
}

// The row number is the one a user sees in the file, counted from 1, so readers pass their loop
// index plus one.
[[noreturn]] void failaRindasKluda(const QString& faila, int rinda, const QString& kas) {
    throw core::Error(QStringLiteral("Failā %1 rindā %2: %3").arg(faila).arg(rinda).arg(kas));
}

// Blanks around the number are dropped. A field that does not parse ends the reading of the whole
// file with an error naming the file, the row and the text, so no record ever carries a made-up
// zero.
double importaSkaitlis(const QString& lauks, const QString& faila, int rinda) {
    const auto v = core::parseNumber(lauks.trimmed());
    if (!v) failaRindasKluda(faila, rinda, QStringLiteral("\"%1\" nav skaitlis").arg(lauks.trimmed()));
    return *v;
}

// The file's text lines, line breaks CR LF or LF.
QStringList importaRindas(const QByteArray& baiti) {
    QStringList rindas = core::fromCp1257(baiti).split(QLatin1Char('\n'));
    // Only one closing CR is taken from each row, so a file with plain LF breaks passes through
    // unchanged.
    for (QString& r : rindas)
        if (r.endsWith(QLatin1Char('\r'))) r.chop(1);
    // A file ending in a line break splits into one extra empty element: "a\r\nb\r\n" gives "a",
    // "b" and "". Only that last one goes. Empty rows in the middle stay, because the readers
    // derive row numbers from the index.
    if (!rindas.isEmpty() && rindas.last().isEmpty()) rindas.removeLast();
    return rindas;
}

// The goods found by an article as line entry finds it (0: none).
int importaPrece(db::Connection& c, const Lietotajs& l, const FirmasIestatijumi& f, const QString& artikuls) {
    TN_KlprecInfo p(c, l, f, artikuls, 1);
    return p.ISN;
}

QString neatrastaPreceZina(const QString& artikuls) {
    return TranslateLine(QStringLiteral("o_pavadz"), QStringLiteral("NoXLSfaila1Click3"),
                         QStringLiteral("Nav atrasta prece no artikula")) +
           QLatin1Char(' ') + artikuls + QStringLiteral("\nievietošana pavadzīmē nenotiks");
}

// Department and receiving date of a waybill. When the waybill is not found, these defaults come
// back: department 0 and a null date.
struct ImportaGalva {
    int nodala = 0;
    QDate sanem;
};
ImportaGalva importaGalva(db::Connection& c, int pavadzime) {
    db::Query q(c, QStringLiteral("SELECT ISNODALA, DAT_SANEM FROM O_PAVADZ WHERE ISN = :ISN"));
    q.setParam(u"ISN", pavadzime);
    q.open();
    if (q.eof()) return {};
    return {q.field(u"ISNODALA").asInt(), q.field(u"DAT_SANEM").asDate()};
}

} // namespace

namespace {
// Text as the engine compares it: trailing blanks do not count.
QString importaBezAstes(const QString& t) {
    qsizetype n = t.size();
    while (n > 0 && t[n - 1] == QLatin1Char(' '))
        --n;
    return t.left(n);
}

// The order is significant: ImportaPreces uses the index both for the column's place in its SELECT
// and for its length, where 0 to 5 compare 25 characters and 6 compares 50.
const char* const kImportaArtikuli[] = {"ARTIKULS",  "ARTIKULS2", "ARTIKULS3", "ARTIKULS4",
                                        "ARTIKULS5", "ARTIKULS6", "ARTIKULS7"};

// The single lookup of one article, as line entry runs it.
int importaPreceViena(db::Connection& c, const QString& a) {
    // The article is cut to the length compared in each column, 25 characters for the first six
    // and 50 for ARTIKULS7, so one long article is sought in two forms.
    return db::scalar<int>(
        c,
        QStringLiteral("SELECT FIRST 1 ISN FROM N_KLPREC WHERE ARTIKULS = :A OR ARTIKULS2 = "
                       ":A OR ARTIKULS3 = :A OR ARTIKULS4 = :A OR ARTIKULS5 = :A OR "
                       "ARTIKULS6 = :A OR ARTIKULS7 = :A7"),
        {{"A", a.left(25)}, {"A7", a.left(50)}}, 0);
}
} // namespace

// Gives one goods number per input article, in the same order, with 0 for an empty or unfound one;
// callers rely on this to index the result by record. Repeated articles are looked up once, and
// citadi is asked at most once for each article still unfound. When rindas is given, it receives
// the goods rows the block reads return, not those found only by the single lookup or by citadi.
std::vector<int> ImportaPreces(db::Connection& c, const QStringList& artikuli,
                               const std::function<int(const QString&)>& citadi,
                               rakstitaji::PrecuRindas* rindas) {
    QHash<QString, int> atrastas;
    QStringList jaatrod;
    for (const QString& a : artikuli)
        if (!a.isEmpty() && !atrastas.contains(a)) {
            // The 0 entered here marks the article as seen, so a repeat is not queued again, and
            // it also stands as the answer until a lookup replaces it.
            atrastas.insert(a, 0);
            jaatrod << a;
        }
    // The goods holding any article of a block, in one statement prepared once for every block. An
    // article held by exactly one of them, in the same case, is that goods; any other (none, several,
    // or one that only the database's collation makes equal) is looked up alone, so the answer is
    // the single lookup's.
    constexpr int bloks = 50;
    // Only the article columns some goods fill with more than blanks can hold an article that is more
    // than blanks: probing the others' indexes for every article of a large file was half the work.
    bool tukss = false;
    for (const QString& a : std::as_const(jaatrod))
        tukss = tukss || a.trimmed().isEmpty();
    bool arB = false;
    QStringList saraksti;
    for (int k = 0; k < 7; ++k) {
        // ARTIKULS (k = 0) is never probed or left out, so the WHERE below has at least one
        // condition even when all the other columns are empty.
        if (k > 0 && !tukss &&
            db::scalar<int>(c,
                            QStringLiteral("SELECT FIRST 1 1 FROM N_KLPREC WHERE %1 > ''")
                                .arg(QLatin1String(kImportaArtikuli[k])),
                            {}, 0) == 0)
            continue;
        // Remembers that ARTIKULS7 made it into the statement. Only then do the :B parameters
        // exist, and only then are they bound below.
        arB = arB || k == 6;
        QStringList vietas;
        // The six short columns share the names :A0 to :A49, each holding an article cut to 25
        // characters; the seventh uses :B0 to :B49 with 50 characters.
        for (int i = 0; i < bloks; ++i)
            vietas << QStringLiteral(":%1%2").arg(k < 6 ? QLatin1Char('A') : QLatin1Char('B')).arg(i);
        saraksti << QStringLiteral("%1 IN (%2)")
                        .arg(QLatin1String(kImportaArtikuli[k]), vietas.join(QStringLiteral(", ")));
    }
    // the goods row for the lines first, then the article columns
    constexpr int artikuluNo = 7;
    // artikuluNo has to equal the number of columns in PrecuRindasKolonnas, since the article
    // columns are read by position after them. The goods number must stay first there, as it is
    // read from field 0.
    const QString sql = QStringLiteral("SELECT %1, ARTIKULS, ARTIKULS2, ARTIKULS3, ARTIKULS4, ARTIKULS5, "
                                       "ARTIKULS6, ARTIKULS7 FROM N_KLPREC WHERE ")
                            .arg(rakstitaji::PrecuRindasKolonnas) +
                        saraksti.join(QStringLiteral(" OR "));
    // With 120 articles this runs for no = 0, 50 and 100. The last run has 20 articles left, and
    // places 20 to 49 are filled with article 100, because the statement always has 50 parameters
    // in a list.
    for (qsizetype no = 0; no < jaatrod.size(); no += bloks) {
        db::Query q(c, sql);
        for (int i = 0; i < bloks; ++i) {
            // the last block repeats its first article
            const QString& a = jaatrod[no + i < jaatrod.size() ? no + i : no];
            q.setParam(QStringLiteral("A%1").arg(i), a.left(25));
            if (arB) q.setParam(QStringLiteral("B%1").arg(i), a.left(50));
        }
        // each article of the block: the goods that hold it in any case, and whether one holds it as is
        struct Atbilst {
            // skaits counts the goods that hold the article; isn and precizi describe the goods
            // counted last, so they mean something only while skaits is 1.
            int isn = 0, skaits = 0;
            bool precizi = false;
        };
        QHash<QString, Atbilst> bloka;
        // article texts as compared (short columns see the first 25 characters), in lower case
        QHash<QString, QList<QString>> pecTeksta[2];
        // Here the loop stops at the real end of the list, so the filler copies in the last block
        // are not counted. Several articles can share one key, for instance "ab1" and "AB1", or
        // two that differ only after the 25th character; hence a list under each key.
        for (qsizetype i = no; i < std::min(no + bloks, jaatrod.size()); ++i) {
            const QString& a = jaatrod[i];
            bloka.insert(a, {});
            pecTeksta[0][importaBezAstes(a.left(25)).toLower()] << a;
            pecTeksta[1][importaBezAstes(a.left(50)).toLower()] << a;
        }
        for (q.open(); !q.eof(); q.next()) {
            const int isn = q.field(0).asInt();
            // Every row read is passed on, including goods that turn out not to be the answer for
            // any article, so the collection may hold more goods than the result names.
            if (rindas) rakstitaji::PievienotPreci(*rindas, q);
            QHash<QString, bool> tur; // articles this goods holds: true when in the same case
            for (int k = 0; k < 7; ++k) {
                const QString kol = importaBezAstes(q.field(artikuluNo + k).asString());
                if (kol.isEmpty()) continue;
                const int garums = k < 6 ? 25 : 50;
                // The same article in two columns of one goods gives one entry in tur, so that
                // goods counts once. The entry becomes true as soon as any of the columns matches
                // in the same case.
                for (const QString& a : pecTeksta[k < 6 ? 0 : 1].value(kol.toLower()))
                    tur[a] = tur.value(a) || kol == importaBezAstes(a.left(garums));
            }
            for (auto it = tur.cbegin(); it != tur.cend(); ++it) {
                Atbilst& b = bloka[it.key()];
                ++b.skaits;
                b.isn = isn;
                // A second goods overwrites this value, which does no harm: with skaits at 2 the
                // article goes to the single lookup whatever precizi says.
                b.precizi = it.value();
            }
        }
        // For the article "AB1": one goods holding "AB1" is taken directly. One goods holding only
        // "ab1" (precizi false), two goods holding "AB1" (skaits 2) or none at all (skaits 0) each
        // lead to importaPreceViena.
        for (auto it = bloka.cbegin(); it != bloka.cend(); ++it)
            atrastas[it.key()] = it->skaits == 1 && it->precizi ? it->isn : importaPreceViena(c, it.key());
    }
    // Runs after all the blocks, so the caller's wider search sees only articles that the ordinary
    // lookup has failed to find.
    if (citadi)
        for (const QString& a : std::as_const(jaatrod))
            if (atrastas.value(a) == 0) atrastas[a] = citadi(a);
    std::vector<int> rez;
    rez.reserve(size_t(artikuli.size()));
    // Empty articles were never put into atrastas, and value() gives 0 for a missing key.
    for (const QString& a : artikuli)
        rez.push_back(atrastas.value(a));
    return rez;
}

// The writer tells of a refused line by leaving RindasISN at 0 with the reason in KludasTeksts.
// Throwing here carries that out of the caller's record loop, so no later line is written after a
// failed one, and Saglabat is reached only for a line that was inserted.
void IerakstitImportaRindu(TO_preceTable& w) {
    w.O_PRECEInsert();
    if (w.RindasISN == 0) throw core::Error(w.KludasTeksts);
    w.Saglabat();
}

// Throws unless lines may be added or changed on the waybill. It must exist, its receiving day
// must be open and the waybill itself must not be blocked. A number of 0 and a number without a
// row give the same message.
void PavadzimeDrikstPapildinat(TMainFormDati& sesija, db::Connection& c, int pavadzime) {
    if (pavadzime == 0)
        importaKluda(QStringLiteral("o_pavadz"), QStringLiteral("NoXLSfaila1Click2"),
                     QStringLiteral("Nav izveidota pavadzīmes galva !!!"));
    db::Query q(c, QStringLiteral("SELECT DAT_SANEM, PZ_BLOK FROM O_PAVADZ WHERE ISN = :ISN"));
    q.setParam(u"ISN", pavadzime);
    q.open();
    if (q.eof())
        importaKluda(QStringLiteral("o_pavadz"), QStringLiteral("NoXLSfaila1Click2"),
                     QStringLiteral("Nav izveidota pavadzīmes galva !!!"));
    if (!DienaNavBloketa(sesija, q.field(u"DAT_SANEM").asDate()))
        importaKluda(QStringLiteral("Parcenosana"), QStringLiteral("BtEditClick"),
                     QStringLiteral("Datums ir bloķēts, labošanu izdarīt nedrīkst !!!"));
    // The flag is trimmed before comparing, so padding after the T does not let a blocked waybill
    // through.
    if (q.field(u"PZ_BLOK").asString().trimmed() == QLatin1String("T"))
        importaKluda(QStringLiteral("o_pavadz"), QStringLiteral("PavadzBloketaLabot"),
                     QStringLiteral("Pavadzīme ir bloķēta, labošanu izdarīt nedrīkst !!!"));
}

// Checks what a new waybill's header would hold before one is created: the day, the client and the
// department. The first failed check decides the message the user sees, so reordering them changes
// which reason is shown.
void FailaGalvaDerigs(TMainFormDati& sesija, db::Connection& c, int klients, int nodala, const QDate& sanem,
                      const QString& lietotajaNodalas) {
    if (!DienaNavBloketa(sesija, sanem))
        importaKluda(QStringLiteral("Parcenosana"), QStringLiteral("BtEditClick"),
                     QStringLiteral("Datums ir bloķēts, labošanu izdarīt nedrīkst !!!"));
    db::Query k(c, QStringLiteral("SELECT PIRCEJS, NELAUT_IZRAKSTIT FROM N_KLIENT WHERE ISN = :ISN"));
    k.setParam(u"ISN", klients);
    k.open();
    // A client that has no row counts as having neither flag set, so both client checks pass for
    // it.
    auto karogs = [&k](const char16_t* kol) { return !k.eof() && k.field(kol).asString() == u"T"; };
    if (karogs(u"PIRCEJS"))
        importaKluda(QStringLiteral("o_pavadz"), QStringLiteral("MakePavadzKontrole5"),
                     QStringLiteral("Dotais klients ir atzīmēts kā pircējs !!!"));
    if (!IrSaraksta(lietotajaNodalas, nodala))
        importaKluda(QStringLiteral("Parcenosana"), QStringLiteral("BtSaveClick6"),
                     QStringLiteral("Jums ir aizliegts strādāt ar šo nodaļu !!!"));
    if (karogs(u"NELAUT_IZRAKSTIT"))
        importaKluda(QStringLiteral("o_pavadz"), QStringLiteral("MakePavadzKontrole6"),
                     QStringLiteral("Uz doto klientu nav tiesības saņemt pavadzīmes (klients bloķēts) !!!"));
}

// ---- Mirdex

int MirdexPrece(db::Connection& c, const QString& artikuls) {
    // Searches the ordinary article columns and also ARTIKULI_N, the text to which
    // ImportetMirdexPecGrupam appends codes. CONTAINING finds the code anywhere in that text and
    // in any case. Through this, goods assigned by group once are recognised by their code in a
    // later Mirdex import.
    return db::scalar<int>(
        c,
        QStringLiteral(
            "SELECT FIRST 1 ISN FROM N_KLPREC WHERE ARTIKULS = :A OR ARTIKULS2 = :A OR ARTIKULS3 = "
            ":A OR ARTIKULS4 = :A OR ARTIKULS5 = :A OR ARTIKULS6 = :A OR ARTIKULS7 = :A7 OR "
            "ARTIKULI_N CONTAINING :A7"),
        {{"A", artikuls.left(25)}, {"A7", artikuls.left(50)}}, 0);
}

// Goes through the records twice. The first pass only checks headers and finds clients and goods;
// the second creates a waybill for each header record and writes the goods records that follow it.
// Goods records before the first header go to i.pavadzime. Unfound goods do not stop the import;
// they are gathered for a log.
MirdexRezultats ImportetMirdex(TMainFormDati& sesija, db::Connection& c, const Lietotajs& l,
                               const FirmasIestatijumi& f, const std::vector<MirdexIeraksts>& ieraksti,
                               const MirdexImports& i, ui::IProgress& progress) {
    PrasitTiesibas(l, RakstitajaVeids::Sanemsana, Darbiba::Jauns);
    // Every header is checked and every goods record resolved before anything is written.
    struct MirdexGalvasPlans {
        int klients = 1;
    };
    std::vector<MirdexGalvasPlans> galvas;
    QStringList artikuli;
    // A header record contributes an empty article, which resolves to 0 without a lookup. That
    // keeps preces the same length as ieraksti, so preces[n] belongs to record n.
    for (const auto& r : ieraksti)
        artikuli << (r.veids == MirdexIeraksts::Veids::Galva ? QString() : r.artikuls);
    // True while there is a waybill for the next goods record: the one passed in, or the one a
    // header already met will create.
    bool irPavadzime = i.pavadzime != 0;
    if (irPavadzime) {
        // The waybill passed in is checked only if it will receive lines, that is, if a goods
        // record precedes the first header. A file that opens with a header leaves it unchanged,
        // so its being blocked does not matter.
        bool irRindas = false;
        for (const auto& r : ieraksti) {
            if (r.veids == MirdexIeraksts::Veids::Galva) break;
            irRindas = true;
        }
        if (irRindas) PavadzimeDrikstPapildinat(sesija, c, i.pavadzime);
    }
    for (size_t n = 0; n < ieraksti.size(); ++n) {
        const MirdexIeraksts& r = ieraksti[n];
        if (r.veids == MirdexIeraksts::Veids::Galva) {
            int strv = 0;
            MirdexGalvasPlans g;
            g.klients = KlientsPecIDKoda(c, r.klientaKods, strv);
            // An unknown client code falls back to client 1, and the check below is then made on
            // client 1 as on any other.
            if (g.klients == 0) g.klients = 1;
            FailaGalvaDerigs(sesija, c, g.klients, i.nodala, i.sodien, i.lietotajaNodalas);
            // One plan per header, in file order. The writing pass takes them by a running
            // counter, so both passes must walk the same records and treat the same ones as
            // headers.
            galvas.push_back(g);
            irPavadzime = true;
            continue;
        }
        if (!irPavadzime)
            throw core::Error(TranslateLine(QStringLiteral("o_pavadz"), QStringLiteral("NoXLSfaila1Click2"),
                                            QStringLiteral("Nav izveidota pavadzīmes galva !!!")) +
                              QStringLiteral("\n%1: %2").arg(i.faila).arg(r.rinda));
    }
    // the goods rows and their VAT rates as stored, read with the articles or in blocks, not line by line
    rakstitaji::PrecuRindas precuRindas;
    const std::vector<int> preces = ImportaPreces(
        c, artikuli, [&c](const QString& a) { return MirdexPrece(c, a); }, &precuRindas);
    rakstitaji::PrecesPecIsn(c, preces, precuRindas);

    MirdexRezultats rez;
    QStringList neatrasti;
    // A lock conflict on a stock row undoes the whole file, which is written again from its start.
    rakstitaji::SaglabatAtkartojot(c, [&] {
        // The body may run several times. Without these resets, lines and waybills of an undone
        // attempt would remain in the result, and unfound articles would be logged twice. The
        // variables declared below start fresh with each attempt by themselves.
        rez = {};
        neatrasti.clear();
        ImportaSummas summas(c);
        int pavadzime = i.pavadzime;
        double piecenojums = 0;
        QString navApgrNod;
        ImportaGalva galva;
        // Loads what the lines need from the current waybill: department and date for the price
        // search, PIECENOJ for ATLAIDE, and the client's VAT flag. It has to be called each time
        // pavadzime changes, or lines would be priced by the previous waybill.
        auto galvasDati = [&](int isn) {
            galva = importaGalva(c, isn);
            db::Query q(c,
                        QStringLiteral("SELECT P.PIECENOJ, K.NAVAPGRNOD FROM O_PAVADZ P LEFT JOIN N_KLIENT K "
                                       "ON K.ISN = P.ISKLIENT WHERE P.ISN = :ISN"));
            q.setParam(u"ISN", isn);
            q.open();
            piecenojums = q.eof() ? 0 : q.field(u"PIECENOJ").asDouble();
            navApgrNod = q.eof() ? QString() : q.field(u"NAVAPGRNOD").asString().trimmed();
        };
        // A waybill passed in heads the result list even when the file brings no lines for it.
        if (pavadzime) {
            galvasDati(pavadzime);
            rez.pavadzimes.push_back(pavadzime);
        }
        size_t galvasNr = 0;
        // Shared by pointer among the line writers of one attempt, so it must outlive each of
        // them; it is declared outside the record loop for that reason.
        SanemsanasGalvasDati rinduGalva;
        for (size_t n = 0; n < ieraksti.size(); ++n) {
            progress.rows(int(n), int(ieraksti.size()));
            const MirdexIeraksts& r = ieraksti[n];
            if (r.veids == MirdexIeraksts::Veids::Galva) {
                TO_preceTable w(c, l, f);
                w.BezKludasLoga = true;
                w.ISKLIENT = galvas[galvasNr++].klients;
                w.ISAGENTS = i.agents;
                w.ISNODALA = i.nodala;
                w.DAT_SANEM = w.DAT_PAVADZ = w.APM_LIDZ = i.sodien;
                w.NR_PAVADZ = r.numurs;
                w.O_PAVADZInsert();
                // ISPAVADZ left at 0 means the header was not created. Throwing stops the import
                // before any goods record could be written without a waybill.
                if (w.ISPAVADZ == 0)
                    throw core::Error(TranslateLine(QStringLiteral("To_pavadz"),
                                                    QStringLiteral("NoMIRDEX1ClickM1"),
                                                    QStringLiteral("Nevarēju saglabāt datus, nav korekti "
                                                                   "aizpildīti visi lauki !!!")) +
                                      w.KludasTeksts);
                w.Saglabat();
                // From here until the next header, goods records go to this waybill. Its values
                // are read back from the table, hence only after Saglabat.
                pavadzime = w.ISPAVADZ;
                galvasDati(pavadzime);
                rez.pavadzimes.push_back(pavadzime);
                continue;
            }
            if (preces[n] == 0) {
                neatrasti << QStringLiteral("Nav atrasts %1 %2\r\n").arg(r.artikuls, r.teksts);
                continue;
            }
            TO_preceTable w(c, l, f);
            w.BezKludasLoga = true;
            w.GalvasDati = &rinduGalva;
            w.SaucejaVieniba = true; // a failed line undoes the whole file
            w.ISPAVADZ = pavadzime;
            w.ISPRECE = preces[n];
            // The writer gets a pointer into precuRindas, so that collection must not be changed
            // while lines are being written. Goods missing from it simply leave the pointer unset.
            const auto nolasita = precuRindas.preces.constFind(preces[n]);
            if (nolasita != precuRindas.preces.constEnd()) w.NolasitaPrece = &*nolasita;
            w.DAUDZUMS = r.daudzums;
            w.ATLAIDE = piecenojums;
            // A price present in the record is used as it is, zero included. Only a record without
            // one takes the last purchase price, sought by the department and receiving date of
            // the current waybill.
            w.CENA = r.cena ? *r.cena
                            : PedejaIepirkumaCena(c, preces[n], galva.nodala, QStringLiteral("CENA"),
                                                  QStringLiteral("CENA"), galva.sanem);
            w.OperacijuPiezimes = QStringLiteral("NO MIRDEX");
            // VAT follows the supplier's own flag here, not the writer's rule
            w.RindasNODOKLIS = (navApgrNod.isEmpty() || navApgrNod == QLatin1String("F"))
                                   ? precuRindas.nodokli.value(preces[n])
                                   : 0.0;
            IerakstitImportaRindu(w);
            summas.Pievienot(pavadzime);
            ++rez.rindas;
        }
        // Runs once after the last record for all the waybills registered above, and still inside
        // the repeated body, so it is redone along with the lines if the attempt is repeated.
        summas.Aprekinat();
    });
    progress.rows(int(ieraksti.size()), int(ieraksti.size()));

    // Written only after the saving has succeeded, since a file on disk would not be undone with
    // the database and a repeated attempt would append the same articles again. The log lies next
    // to the imported file; opening it for appending gathers several imports with the same
    // i.sodien in one log.
    if (!neatrasti.isEmpty()) {
        const QString zurnals = QFileInfo(i.faila).absoluteDir().filePath(
            QStringLiteral("NEIEGAJA_%1.BAR").arg(i.sodien.toString(QStringLiteral("dd.MM.yyyy"))));
        QFile f(zurnals);
        // a log that cannot be written leaves the records skipped, as a missing article does
        if (f.open(QIODevice::Append)) {
            f.write(core::toCp1257(neatrasti.join(QString())));
            rez.neatrastoZurnals = zurnals;
        }
    }
    return rez;
}

// ---- Mirdex by group

std::vector<MirdexGrupasIeraksts> LasitMirdexGrupas(const QByteArray& baiti, const QString& faila) {
    // Uses the third, fourth and fifth comma-separated fields and ignores the rest: "x,y,ABC,
    // 2,G1" gives code ABC, quantity 2 and group G1. Since the comma separates fields, a quantity
    // cannot be written with a decimal comma.
    std::vector<MirdexGrupasIeraksts> rez;
    const QStringList rindas = importaRindas(baiti);
    for (int i = 0; i < rindas.size(); ++i) {
        if (rindas[i].trimmed().isEmpty()) continue;
        const QStringList lauki = rindas[i].split(QLatin1Char(','));
        if (lauki.size() < 5) failaRindasKluda(faila, i + 1, QStringLiteral("ierakstam trūkst lauku"));
        MirdexGrupasIeraksts r;
        r.rinda = i + 1;
        r.kods = lauki[2].trimmed();
        r.daudzums = importaSkaitlis(lauki[3], faila, i + 1);
        r.grupa = lauki[4].trimmed();
        rez.push_back(r);
    }
    return rez;
}

// Lists each group once, in order of first appearance and in its first spelling: "G1", "g1", "G2"
// give "G1", "G2". The import compares group names without case as well, so one assignment covers
// all the spellings.
QStringList MirdexGrupuSaraksts(const std::vector<MirdexGrupasIeraksts>& ieraksti) {
    QStringList grupas;
    for (const auto& r : ieraksti)
        if (!grupas.contains(r.grupa, Qt::CaseInsensitive)) grupas << r.grupa;
    return grupas;
}

// Writes each record as a line of the goods assigned to its group, using that group's price.
// Records whose group has no goods are left out silently, so the returned count can be lower than
// the number of records.
int ImportetMirdexPecGrupam(TMainFormDati& sesija, db::Connection& c, const Lietotajs& l,
                            const FirmasIestatijumi& f, int pavadzime,
                            const std::vector<MirdexGrupasIeraksts>& ieraksti,
                            const std::vector<MirdexGrupa>& grupas, const QString& valuta,
                            ui::IProgress& progress) {
    PrasitTiesibas(l, RakstitajaVeids::Sanemsana, Darbiba::Jauns);
    PavadzimeDrikstPapildinat(sesija, c, pavadzime);
    const ImportaGalva g = importaGalva(c, pavadzime);
    // One currency and one rate apply to the whole file, taken for the waybill's receiving date.
    // Without a currency the rate is 1, which leaves the prices unchanged.
    const double kurss = valuta.trimmed().isEmpty() ? 1.0 : ValutasKurss(sesija, valuta.trimmed(), g.sanem);
    // The first entry with a matching name decides. If it has no goods chosen (prece not above 0),
    // the result is null, just as for an unknown group, and later entries are not tried.
    auto grupasPrece = [&grupas](const QString& grupa) -> const MirdexGrupa* {
        for (const MirdexGrupa& m : grupas)
            if (m.grupa.compare(grupa, Qt::CaseInsensitive) == 0) return m.prece > 0 ? &m : nullptr;
        return nullptr;
    };
    int ierakstitas = 0;
    // a lock conflict on a stock row writes the whole file again from its start
    rakstitaji::SaglabatAtkartojot(c, [&] {
        ierakstitas = 0;
        ImportaSummas summas(c);
        // Registered once before the loop, because all the lines go to the same waybill.
        summas.Pievienot(pavadzime);
        for (size_t n = 0; n < ieraksti.size(); ++n) {
            progress.rows(int(n), int(ieraksti.size()));
            const MirdexGrupasIeraksts& r = ieraksti[n];
            const MirdexGrupa* m = grupasPrece(r.grupa);
            if (!m) continue;
            // COALESCE is needed because joining text to NULL gives NULL in SQL, which would lose
            // the first code of goods with no list yet. The line break keeps codes apart: "A1"
            // followed by B2 becomes two rows of text.
            db::Query a(
                c, QStringLiteral(
                       "UPDATE N_KLPREC SET ARTIKULI_N = COALESCE(ARTIKULI_N, '') || :K WHERE ISN = :ISN"));
            a.setParam(u"K", QStringLiteral("\r\n") + r.kods);
            a.setParam(u"ISN", m->prece);
            a.exec();
            TO_preceTable w(c, l, f);
            w.BezKludasLoga = true;
            w.ISPAVADZ = pavadzime;
            w.ISPRECE = m->prece;
            // The record's code serves as the certificate number, so lines of the same goods stay
            // distinguishable by code. It is given no date.
            w.ISSERTIF = SertifikatsAtrastVaiIevietot(c, l, RakstitajaVeids::Sanemsana, Darbiba::Jauns,
                                                      r.kods, QDate());
            w.DAUDZUMS = r.daudzums;
            w.VALUTA = valuta.trimmed();
            w.VAL_KURSS = kurss;
            // The group's price is in the file's currency and the line stores the converted one:
            // 10 at a rate of 0.7 is written as 7.
            w.CENA = m->cena * kurss;
            w.OperacijuPiezimes = QStringLiteral("No Mirdex faila pēc grupas");
            IerakstitImportaRindu(w);
            ++ierakstitas;
        }
        summas.Aprekinat();
    });
    progress.rows(int(ieraksti.size()), int(ieraksti.size()));
    return ierakstitas;
}

// ---- IMEI text

std::vector<ImeiRinda> LasitImeiTekstu(const QByteArray& baiti, const QString& faila) {
    // Tab-separated rows, with article, quantity and sum in the third to fifth fields. Blank rows
    // are skipped but still counted, so reported row numbers match the file.
    std::vector<ImeiRinda> rez;
    const QStringList rindas = importaRindas(baiti);
    for (int n = 0; n < rindas.size(); ++n) {
        if (rindas[n].trimmed().isEmpty()) continue;
        const QStringList l = rindas[n].split(QLatin1Char('\t'));
        ImeiRinda r;
        r.rinda = n + 1;
        if (l.size() < 5) failaRindasKluda(faila, r.rinda, QStringLiteral("rindā trūkst lauku"));
        r.artikuls = l[2].trimmed();
        r.daudzums = importaSkaitlis(l[3], faila, r.rinda);
        // the unit price is the sum over the quantity: a row without a quantity has none
        if (r.daudzums == 0) failaRindasKluda(faila, r.rinda, QStringLiteral("nav daudzuma"));
        r.summa = importaSkaitlis(l[4], faila, r.rinda);
        // The IMEI and the currency are optional. value() gives an empty text where the row is
        // shorter, while the five fields before them are guaranteed by the size check.
        r.imei = l.value(5).trimmed();
        r.valuta = l.value(6).trimmed();
        rez.push_back(r);
    }
    return rez;
}

// Resolves every article first, so all the messages about unfound ones come before writing begins
// and are not repeated if the writing is. Rows without goods give no line. Returns the number of
// lines written.
int ImportetImei(TMainFormDati& sesija, db::Connection& c, const Lietotajs& l, const FirmasIestatijumi& f,
                 int pavadzime, const std::vector<ImeiRinda>& rindas,
                 const std::function<void(const QString&)>& neatrasts, ui::IProgress& progress) {
    PrasitTiesibas(l, RakstitajaVeids::Sanemsana, Darbiba::Jauns);
    PavadzimeDrikstPapildinat(sesija, c, pavadzime);
    const ImportaGalva g = importaGalva(c, pavadzime);
    std::vector<int> preces;
    for (const ImeiRinda& r : rindas) {
        preces.push_back(importaPrece(c, l, f, r.artikuls));
        if (preces.back() == 0 && neatrasts)
            neatrasts(QStringLiteral("Artikuls %1 nav atrasts !!!").arg(r.artikuls));
    }
    int ierakstitas = 0;
    // a lock conflict on a stock row writes the whole file again from its start
    rakstitaji::SaglabatAtkartojot(c, [&] {
        ierakstitas = 0;
        for (size_t n = 0; n < rindas.size(); ++n) {
            progress.rows(int(n), int(rindas.size()));
            const ImeiRinda& r = rindas[n];
            // A row without an IMEI takes certificate 1 and needs no search.
            const int sertifikats = r.imei.isEmpty()
                                        ? 1
                                        : SertifikatsAtrastVaiIevietot(c, l, RakstitajaVeids::Sanemsana,
                                                                       Darbiba::Jauns, r.imei, QDate());
            if (preces[n] == 0) continue;
            TO_preceTable w(c, l, f);
            w.BezKludasLoga = true;
            w.ISPAVADZ = pavadzime;
            w.ISPRECE = preces[n];
            w.ISSERTIF = sertifikats;
            w.DAUDZUMS = r.daudzums;
            w.VALUTA = r.valuta;
            // The currency may differ from row to row, so the rate is taken for each one, on the
            // waybill's receiving date. It must be set before CENA, which reads it back.
            w.VAL_KURSS = r.valuta.isEmpty() ? 1.0 : ValutasKurss(sesija, r.valuta, g.sanem);
            // The file gives the sum for the whole row. A sum of 30 for 4 pieces at a rate of 0.5
            // gives 7.5 and then 3.75 for one piece. The reader has already refused a quantity of
            // 0, so the division is always defined.
            w.CENA = r.summa / r.daudzums * w.VAL_KURSS;
            w.OperacijuPiezimes = QStringLiteral("Preču imports IMEI");
            IerakstitImportaRindu(w);
            ++ierakstitas;
        }
    });
    progress.rows(int(rindas.size()), int(rindas.size()));
    return ierakstitas;
}

// ---- CSV

std::vector<CsvPapildcenuRinda> LasitCsvPapildcenas(const QByteArray& baiti, const QString& faila) {
    // Reads article, quantity, price and additional price, separated by semicolons. The first
    // empty row or empty article ends the data, and anything below it is ignored, even if it is
    // malformed.
    std::vector<CsvPapildcenuRinda> rez;
    const QStringList rindas = importaRindas(baiti);
    for (int n = 0; n < rindas.size(); ++n) {
        if (rindas[n].isEmpty()) break;
        const QStringList l = rindas[n].split(QLatin1Char(';'));
        CsvPapildcenuRinda r;
        r.rinda = n + 1;
        r.artikuls = l[0].trimmed();
        // Stands before the size check so that a closing row such as ";;;" or a lone blank ends
        // the reading instead of raising an error about missing fields.
        if (r.artikuls.isEmpty()) break;
        if (l.size() < 4) failaRindasKluda(faila, r.rinda, QStringLiteral("rindā trūkst lauku"));
        r.daudzums = importaSkaitlis(l[1], faila, r.rinda);
        r.cena = importaSkaitlis(l[2], faila, r.rinda);
        r.papildcena = importaSkaitlis(l[3], faila, r.rinda);
        rez.push_back(r);
    }
    return rez;
}

int ImportetCsvPapildcenas(TMainFormDati& sesija, db::Connection& c, const Lietotajs& l,
                           const FirmasIestatijumi& f, int pavadzime,
                           const std::vector<CsvPapildcenuRinda>& rindas,
                           const std::function<void(const QString&)>& neatrasts, ui::IProgress& progress) {
    PrasitTiesibas(l, RakstitajaVeids::Sanemsana, Darbiba::Jauns);
    PavadzimeDrikstPapildinat(sesija, c, pavadzime);
    std::vector<int> preces;
    for (const CsvPapildcenuRinda& r : rindas) {
        preces.push_back(importaPrece(c, l, f, r.artikuls));
        // without a name the writer would take the catch-all goods: such rows are left out
        if (preces.back() == 0 && neatrasts) neatrasts(neatrastaPreceZina(r.artikuls));
    }
    int ierakstitas = 0;
    // a lock conflict on a stock row writes the whole file again from its start
    rakstitaji::SaglabatAtkartojot(c, [&] {
        ierakstitas = 0;
        for (size_t n = 0; n < rindas.size(); ++n) {
            progress.rows(int(n), int(rindas.size()));
            const CsvPapildcenuRinda& r = rindas[n];
            // Rows without goods were reported above; rows with a zero quantity are left out
            // without a message. Neither counts in the result.
            if (preces[n] == 0 || r.daudzums == 0) continue;
            TO_preceTable w(c, l, f);
            w.BezKludasLoga = true;
            w.ISPAVADZ = pavadzime;
            w.ISPRECE = preces[n];
            w.ARTIKULS = r.artikuls;
            w.DAUDZUMS = r.daudzums;
            w.CENA = r.cena;
            // The file has a single additional price, which goes into both fields.
            w.CENA_PAP2 = w.CENA_PAP3 = r.papildcena;
            w.OperacijuPiezimes = QStringLiteral("Preču imports no CSV");
            IerakstitImportaRindu(w);
            ++ierakstitas;
        }
    });
    progress.rows(int(rindas.size()), int(rindas.size()));
    return ierakstitas;
}

// Reads article and price; further columns are ignored. Unlike in LasitCsvPapildcenas, a blank row
// is passed over and the reading goes on after it.
std::vector<CsvCenasRinda> LasitCsvIepirkumaCenas(const QByteArray& baiti, const QString& faila) {
    std::vector<CsvCenasRinda> rez;
    const QStringList rindas = importaRindas(baiti);
    for (int n = 0; n < rindas.size(); ++n) {
        if (rindas[n].trimmed().isEmpty()) continue;
        const QStringList l = rindas[n].split(QLatin1Char(';'));
        CsvCenasRinda r;
        r.rinda = n + 1;
        if (l.size() < 2) failaRindasKluda(faila, r.rinda, QStringLiteral("rindā trūkst lauku"));
        r.artikuls = l[0];
        r.cena = importaSkaitlis(l[1], faila, r.rinda);
        rez.push_back(r);
    }
    return rez;
}

// Fills in purchase prices on lines the waybill already has and adds none. The result counts file
// rows whose goods were found in the catalogue, whether or not the waybill had a line to price.
int ImportetIepirkumaCenas(TMainFormDati& sesija, db::Connection& c, const Lietotajs& l, int pavadzime,
                           const std::vector<CsvCenasRinda>& rindas, ui::IProgress& progress) {
    // it prices lines that are there: an edit of the waybill
    PrasitTiesibas(l, RakstitajaVeids::Sanemsana, Darbiba::Labot);
    PavadzimeDrikstPapildinat(sesija, c, pavadzime);
    QString numurs;
    QDate sanem;
    {
        db::Query q(c, QStringLiteral("SELECT NR_PAVADZ, DAT_SANEM FROM O_PAVADZ WHERE ISN = :ISN"));
        q.setParam(u"ISN", pavadzime);
        q.open();
        // Read without an end-of-data check, because PavadzimeDrikstPapildinat has just thrown if
        // this waybill has no row.
        numurs = q.field(u"NR_PAVADZ").asString();
        sanem = q.field(u"DAT_SANEM").asDate();
    }
    int atrasti = 0;
    // All the prices are committed together after the loop; an exception on the way leaves before
    // commit().
    db::SaveScope save(c);
    for (size_t n = 0; n < rindas.size(); ++n) {
        progress.rows(int(n), int(rindas.size()));
        const CsvCenasRinda& r = rindas[n];
        const int prece =
            db::scalar<int>(c, QStringLiteral("SELECT FIRST 1 ISN FROM N_KLPREC WHERE ARTIKULS = :A"),
                            {{"A", r.artikuls}}, 0);
        if (prece <= 0) continue;
        // Only lines with no price, NULL or below 0.000001, are changed, and all such lines of the
        // goods at once. A line at 1.25 keeps it. If the file names an article twice, with 2 and
        // then 3, the lines get 2 and the second row finds nothing left to price.
        db::Query u(c, QStringLiteral("UPDATE O_PRECE SET CENA = :C WHERE ISPAVADZ = :H AND ISPRECE = :P AND "
                                      "COALESCE(CENA, 0) < 0.000001"));
        u.setParam(u"C", r.cena);
        u.setParam(u"H", pavadzime);
        u.setParam(u"P", prece);
        u.exec();
        // The log text rounds the price to two decimals, while the line keeps it in full: 1.234 is
        // stored but logged as 1.23.
        InsertOperacijaIB(
            sesija, QStringLiteral("L"), numurs, QStringLiteral("O_PRECE"), sanem, prece,
            QStringLiteral("ISPAVADZ=%1 CENA=%2").arg(pavadzime).arg(core::format(u"%.2f", {r.cena})), {},
            prece);
        ++atrasti;
    }
    save.commit();
    progress.rows(int(rindas.size()), int(rindas.size()));
    return atrasti;
}
