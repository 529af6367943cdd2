/*
 * Adds lines to an existing act from a MIRDEX scanner file, from a spreadsheet or from a list
 * filled in by the clerk. Each import first checks the right, the act and its date, and the two
 * file imports parse the whole file before the database is written. The lines then go through an
 * AktaRinduRakstitajs inside a SaveScope, optionally followed by IestatitAktaAtlikumus, and are
 * committed together. AtkartotPecKonflikta may run that block again, so counters, caches and lists
 * of unknown articles start afresh inside it. Unknown articles do not stop a file import; they are
 * appended to a file beside the imported one after the commit.
 */
#include "documents/atlikumi/AktaImporti.h"
#include "common/data/Operacijas.h"
#include "common/data/RakstitajuTiesibas.h"
#include "common/data/Vaicajumi.h"
#include "common/data/Valodas.h"
#include "common/helpers/Mirdex.h"
#include "common/output/Faili.h"
#include "common/rakstitaji/RakstitajuPamats.h"
#include "common/stock/Atlikumi.h"
#include "common/stock/Cenas.h"
#include "documents/atlikumi/AktaRinduRakstitajs.h"
#include "platform/core/Clock.h"
#include "platform/core/CodePage.h"
#include "platform/core/Error.h"
#include "platform/core/FileLimits.h"
#include "platform/core/OuterValues.h"
#include "platform/db/SaveScope.h"
#include "platform/db/Sql.h"
#include "platform/office/SheetReader.h"
#include "sesija/Atlikumi.h"
#include "sesija/Cenas.h"
#include "sesija/Operacijas.h"
#include "sesija/Tiesibas.h"
#include "sesija/Vaicajumi.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <algorithm>

namespace atlikumi {

namespace {

// Counted in bytes, before the text is decoded: a line of 300 bytes is read as records of 249 and
// 51.
constexpr int kMirdexIerakstaGarums = 249;

QString aiVards(const QString& fails) {
    return QFileInfo(fails).fileName();
}

// The act number as part of a file name: whatever could leave the Kopija folder becomes "_".
QString aiFailaDala(const QString& nr) {
    // Letters, digits and "-" stay: "12/A 3" becomes "12_A_3" and ".." becomes "__". An empty
    // number gives "_", so the name part is never empty.
    QString t;
    for (const QChar ch : nr.trimmed())
        t += (ch.isLetterOrNumber() || ch == QLatin1Char('-')) ? ch : QLatin1Char('_');
    return t.isEmpty() ? QStringLiteral("_") : t;
}

// Appends bytes to a file beside the imported one; a file that cannot be written loses them, as the
// list of unknown articles always could.
QString aiPievienot(const QString& fails, const QString& vards, const QByteArray& baiti) {
    // With no unknown articles no file is made, and the empty path tells the caller so.
    if (baiti.isEmpty()) return {};
    const QString cels = QFileInfo(fails).absoluteDir().filePath(vards);
    QFile f(cels);
    // Opened to append, so a second import from the same folder adds to the list of the first.
    if (!f.open(QIODevice::WriteOnly | QIODevice::Append)) return {};
    f.write(baiti);
    return cels;
}

// May give a number that is no price column, for instance 0 when none is set; CenasKolonna brings
// it into range.
int aiCenasNr(TMainFormDati& sesija, int nodala) {
    return int(GetNotUseFloat(sesija, QStringLiteral("N_DEPART"), nodala, QStringLiteral("CENKODS")));
}

// The goods look-up of the imports, prepared once and re-run per record.
class AiPreces {
public:
    // depozits is the goods key of the deposit packaging and depozitaDaudzums the number of
    // packages to one unit; cena comes from the column named to the constructor.
    struct Prece {
        int isn = 0;
        double cena = 0;
        int depozits = 0;
        double depozitaDaudzums = 0;
    };
    // A column name cannot be a bound parameter, so it is placed into the SQL text. Pass only what
    // CenasKolonna returns, which is PARDCENA1 to PARDCENA16 whatever number it is given.
    AiPreces(db::Connection& c, const QString& cenasKolonna)
        : m_q(c,
              QStringLiteral("SELECT FIRST 1 ISN, %1, ISDEPOZITATARA, DEPOZITATARADAUDZUMS FROM N_KLPREC "
                             "WHERE ARTIKULS = :A25 OR ARTIKULS2 = :A25 OR ARTIKULS3 = :A25 OR "
                             "ARTIKULS4 = :A25 OR ARTIKULS5 = :A25 OR ARTIKULS6 = :A25 OR ARTIKULS7 = :A50")
                  .arg(cenasKolonna)) {}
    std::optional<Prece> atrast(const QString& artikuls) {
        m_q.close();
        // The text is cut to the length each parameter is compared at: an article of 30 characters
        // is sought by its first 25 in six columns and whole in ARTIKULS7.
        m_q.setParams({{"A25", artikuls.left(25)}, {"A50", artikuls.left(50)}});
        m_q.open();
        if (m_q.eof() || m_q.field(0).asInt() < 1) return std::nullopt;
        return Prece{m_q.field(0).asInt(), m_q.field(1).asDouble(), m_q.field(2).asInt(),
                     m_q.field(3).asDouble()};
    }

private:
    db::Query m_q;
};

} // namespace

// The act's existence is tested first, since the date of an act that was not found means nothing.
std::optional<AktaAtteikums> RinduPievienosanasAtteikums(TMainFormDati& sesija, const AktaInfo& a) {
    if (a.isn <= 0)
        return AktaAtteikums{QStringLiteral("Parcenosana"), QStringLiteral("InsertInParcenosana3"),
                             QStringLiteral("Sākumā jāizveido dokumena galva !!!"), AktaLauks::Daudzums};
    if (!DienaNavBloketa(sesija, a.datums))
        return AktaAtteikums{QStringLiteral("o_parpav"), QStringLiteral("ParvNoSaraksta1"),
                             QStringLiteral("Datums ir bloķēts, datus ievadīt nedrīkst !!!"),
                             AktaLauks::Nekas};
    return std::nullopt;
}

// The throwing form of the check above, with the message already translated; the three imports
// call it before they read or write anything else.
void ParbauditRinduPievienosanu(TMainFormDati& sesija, const AktaInfo& a) {
    if (const auto at = RinduPievienosanasAtteikums(sesija, a))
        throw core::Error(TranslateLine(at->forma, at->atslega, at->teksts));
}

// Numbers outside 1 to 16 fall back to the first price: 0 and 17 both give PARDCENA1, while 16
// gives PARDCENA16.
QString CenasKolonna(int cenasNr) {
    return QStringLiteral("PARDCENA%1").arg(cenasNr >= 1 && cenasNr <= 16 ? cenasNr : 1);
}

// Parses the whole file before returning, so a bad record throws while nothing has been copied or
// written. Messages carry the file name and the line number.
AktaMirdexFails LasitAktaMirdex(const QByteArray& baiti, const QString& fails) {
    AktaMirdexFails r;
    // Receives the number of a line the file broke off in, or 0 when the last line is complete.
    const int nepabeigta = LasitSkeneraRindas(baiti, fails, [&](const SkeneraRinda& rinda) {
        const core::OuterPlace vieta{aiVards(fails), rinda.rinda};
        const QByteArray& saturs = rinda.teksts;
        // the rest of an over-long line is read as a record of its own
        for (qsizetype o = 0; o == 0 || o < saturs.size(); o += kMirdexIerakstaGarums) {
            const QByteArray dala = saturs.mid(o, kMirdexIerakstaGarums);
            const bool pedeja = o + kMirdexIerakstaGarums >= saturs.size();
            const QString t = core::fromCp1257(dala);
            // Blank records are passed over, not reported as lacking fields.
            if (t.trimmed().isEmpty()) continue;
            // An "A" or "B" as the seventh character means the record starts with an operator,
            // which moves the other fields by one. "000012A,x,4750001,5" gives k = 1, operator
            // "000012A", article "4750001" and quantity 5; "x,4750001,5" gives k = 0 with the same
            // article and quantity.
            const int k = t.size() >= 7 && (t[6] == QLatin1Char('A') || t[6] == QLatin1Char('B')) ? 1 : 0;
            const QStringList lauki = t.split(QLatin1Char(','));
            if (lauki.size() < k + 3)
                throw core::Error(core::outerLineMessage(vieta, QStringLiteral("ierakstā trūkst lauku")));
            AktaMirdexIeraksts ie;
            ie.rinda = rinda.rinda;
            // The bytes are kept as they came, so that an unknown article can be written to
            // NEIEGAJA.BAR unchanged. The last piece takes all that is left of the raw line, the
            // earlier ones just their own 249 bytes.
            ie.baiti = pedeja ? rinda.baiti.mid(o) : dala;
            ie.arOperatoru = k == 1;
            if (k) ie.operators = lauki[0].trimmed();
            ie.artikuls = lauki[k + 1].trimmed();
            if (ie.artikuls.isEmpty())
                throw core::Error(core::outerLineMessage(vieta, QStringLiteral("nav artikula")));
            ie.daudzums = core::outerNumber(lauki[k + 2], vieta, QStringLiteral("daudzums"),
                                            core::OuterNumber::Quantity, core::kPointOrCommaFormat);
            r.ieraksti.push_back(ie);
        }
    });
    // a count is the whole of what was counted: a file that ends inside a line was cut, and the act
    // without that line would book its goods as missing
    if (nepabeigta)
        throw core::Error(
            core::outerFormatMessage({aiVards(fails), nepabeigta}, QStringLiteral("skenera .BAR")));
    return r;
}

// The order matters: rights and act, then the file parsed in full, then the copy, then the
// database unit. A refusal in the first two steps leaves neither a copy nor a line.
ImportaRezultats ImportetMirdexAkta(TMainFormDati& sesija, db::Connection& c, const Lietotajs& l,
                                    const AktaInfo& a, const QString& fails, bool parrekinat,
                                    ui::IProgress& progress) {
    PrasitTiesibas(l, RakstitajaVeids::Inventarizacija, Darbiba::Jauns);
    ParbauditRinduPievienosanu(sesija, a);
    const AktaMirdexFails lasits = LasitAktaMirdex(
        core::readOuterFile(fails, core::OuterFile::Mirdex,
                            TranslateLine(QStringLiteral("o_parpav"), QStringLiteral("NoMIRDEX1Click2"),
                                          QStringLiteral("Nevarēju atvērt MIRDEX.BAR failu !!!")) +
                                QLatin1Char(' ') + aiVards(fails)),
        fails);
    const std::vector<AktaMirdexIeraksts>& ieraksti = lasits.ieraksti;

    ImportaRezultats rez;
    // The copy is made outside the repeated block, so it is taken once however many attempts the
    // save needs. The catch below removes it when the unit fails.
    rez.kopija = KopetUzKopiju(fails, aiFailaDala(a.nr));
    QByteArray neatrasti;
    try {
        rakstitaji::AtkartotPecKonflikta(c, [&] {
            // A repeated attempt starts from zero; otherwise the lines of the abandoned one would
            // be counted twice and its unknown articles listed twice.
            rez.rindas = rez.agenti = rez.neatrasti = 0;
            neatrasti.clear();
            db::SaveScope save(c);
            AktaRinduRakstitajs w(c, a, l, Darbiba::Jauns, QStringLiteral("NO MIRDEX"));
            AiPreces preces(c, CenasKolonna(aiCenasNr(sesija, a.nodala)));
            // Operator code to agent key, so a code is looked up once per attempt. It must live
            // inside the block: an agent inserted by an abandoned attempt no longer exists, and
            // its key must not be reused.
            QHash<QString, int> agenti;
            progress.setRange(int(ieraksti.size()));
            for (const AktaMirdexIeraksts& ie : ieraksti) {
                progress.tick();
                // The agent of records that carry no operator.
                int agents = 1;
                if (ie.arOperatoru) {
                    auto it = agenti.find(ie.operators);
                    if (it == agenti.end()) {
                        int isn = db::scalar<int>(
                            c, QStringLiteral("SELECT FIRST 1 ISN FROM N_AGENTS WHERE KODS = :K"),
                            {{"K", ie.operators}}, 0);
                        // An unknown operator gets a card in the same unit as the lines, so a
                        // failed import takes the card back too. A clerk without the agents' right
                        // has the whole import refused here.
                        if (isn <= 0) {
                            // a new operator is an agent's card, under the agents' right
                            PrasitTiesibas(l, RakstitajaVeids::Agenti, Darbiba::Jauns);
                            isn = int(db::insertReturning(
                                c,
                                QStringLiteral(
                                    "INSERT INTO N_AGENTS (ISPARENT, KODS, GNOS) VALUES (0, :K, :K)"),
                                {{"K", ie.operators}}));
                            InsertOperacijaIB(sesija, QStringLiteral("J"), ie.operators,
                                              QStringLiteral("N_AGENTS"), core::today(), 0,
                                              QStringLiteral("No MIRDEX"));
                            ++rez.agenti;
                        }
                        it = agenti.insert(ie.operators, isn);
                    }
                    agents = *it;
                }
                auto p = preces.atrast(ie.artikuls);
                // The second try drops a single leading zero: "04750001" is sought as "4750001",
                // and "004750001" as "04750001".
                if (!p && ie.artikuls.startsWith(QLatin1Char('0'))) p = preces.atrast(ie.artikuls.mid(1));
                if (!p) {
                    neatrasti += ie.baiti;
                    ++rez.neatrasti;
                    continue;
                }
                AktaRinduRakstitajs::Rinda r;
                r.prece = p->isn;
                r.agents = agents;
                r.daudzums = ie.daudzums;
                r.pardCena = p->cena;
                w.ierakstit(r);
                ++rez.rindas;
                // Goods with deposit packaging add a second line right after their own. It reuses
                // r, so the agent carries over, while goods, quantity and price are replaced.
                if (p->depozits > 1) {
                    r.prece = p->depozits;
                    // The package count is cut to a whole number and is at least 1: 6 units at 4
                    // packages give 24, and a count of 0 or 0.5 is taken as 1, giving 6.
                    r.daudzums = ie.daudzums * std::max(1.0, double(qint64(p->depozitaDaudzums)));
                    r.pardCena = 0.10;
                    w.ierakstit(r);
                    ++rez.rindas;
                }
            }
            // Done before the commit, so the new lines and the stock computed from them are stored
            // together or not at all.
            if (parrekinat) IestatitAktaAtlikumus(c, a.isn, a.nodala);
            save.commit();
        });
    } catch (...) {
        // a refused unit leaves the folder as it was: no copy, and no Kopija folder made for it
        QFile::remove(rez.kopija);
        // rmdir removes an empty folder only, so a Kopija folder that holds earlier copies stays.
        QDir().rmdir(QFileInfo(rez.kopija).absolutePath());
        throw;
    }
    // Written after the commit, so a failed import adds nothing to the list.
    rez.neatrastoFails = aiPievienot(fails, QStringLiteral("NEIEGAJA.BAR"), neatrasti);
    return rez;
}

namespace {

// Gives a cell as the text a clerk would have typed. Spreadsheets hold long codes as doubles, and
// a whole one is printed without exponent or decimals: 4750001234567.0 becomes "4750001234567".
// Fractions keep up to 15 significant digits, and an empty cell gives an empty text.
QString aiTeksts(const QVariant& v) {
    if (!v.isValid() || v.isNull()) return {};
    if (v.typeId() == QMetaType::Double) {
        const double d = v.toDouble();
        if (d == double(qint64(d))) return QString::number(qint64(d));
        return QString::number(d, 'g', 15);
    }
    return v.toString();
}

} // namespace

std::vector<AktaTabulasRinda> LasitAktaTabulu(const QString& fails) {
    office::SheetTable lapa;
    QString kluda;
    if (!office::SheetReader::readSheet(fails, QString(), lapa, &kluda))
        throw core::Error(QStringLiteral("Nevarēju nolasīt failu %1 !!!\n%2").arg(aiVards(fails), kluda));
    return AktaTabulasRindas(lapa, fails);
}

std::vector<AktaTabulasRinda> AktaTabulasRindas(const office::SheetTable& lapa, const QString& fails) {
    // Finds a required column by its heading and throws when it is absent, so a sheet with a wrong
    // first row is refused before any of its data is read.
    const auto kolonna = [&](const char* vards, const char* atslega) {
        const int i = lapa.fieldIndex(QString::fromLatin1(vards));
        if (i < 0)
            throw core::Error(
                TranslateLine(QStringLiteral("Atlikumi"), QString::fromLatin1(atslega),
                              QStringLiteral("Nav atrodams lauks %1 !!!\nImports tiek pātraukts")
                                  .arg(QString::fromLatin1(vards))) +
                QStringLiteral("\nFailā %1 pirmajā rindā jābūt kolonnai %2; nekas nav ielasīts.")
                    .arg(aiVards(fails), QString::fromLatin1(vards)));
        return i;
    };
    const int iArt = kolonna("ARTIKULS", "NoEXCELfaila1Click1");
    const int iDaudz = kolonna("DAUDZUMS", "NoEXCELfaila1Click2");
    const int iIep = kolonna("IEP_CENA", "NoEXCELfaila1Click3");
    const int iPard = kolonna("PARD_CENA", "NoEXCELfaila1Click4");
    // Optional, unlike the four above: without the column the index is negative, sunina answers an
    // empty value and the line gets no certificate.
    const int iSert = lapa.fieldIndex(QStringLiteral("SERTIF_GNOS"));

    std::vector<AktaTabulasRinda> r;
    for (int i = 0; i < lapa.rows.size(); ++i) {
        const auto& rinda = lapa.rows[i];
        // A row may be shorter than the heading; a cell beyond its end reads as empty.
        const auto sunina = [&](int k) { return k >= 0 && k < rinda.size() ? rinda[k] : QVariant(); };
        // A row with nothing but blank cells is skipped, as is one with no cells at all. A row
        // with any content must have an article.
        if (std::all_of(rinda.begin(), rinda.end(),
                        [](const QVariant& v) { return aiTeksts(v).trimmed().isEmpty(); }))
            continue;
        AktaTabulasRinda t;
        // The number the clerk sees in the sheet: headings are row 1, so the first data row, i =
        // 0, is row 2.
        t.rinda = i + 2;
        t.artikuls = aiTeksts(sunina(iArt)).trimmed();
        const core::OuterPlace vieta{aiVards(fails), t.rinda};
        if (t.artikuls.isEmpty())
            throw core::Error(core::outerLineMessage(vieta, QStringLiteral("nav artikula")));
        // an empty cell counts 0; anything else must be a number of its kind
        const auto skaitlis = [&](int k, const char* lauks, core::OuterNumber veids) {
            return core::outerCellNumber(sunina(k), vieta, QString::fromUtf8(lauks), veids).value_or(0);
        };
        t.daudzums = skaitlis(iDaudz, "daudzums", core::OuterNumber::Quantity);
        t.iepCena = skaitlis(iIep, "iepirkuma cena", core::OuterNumber::Price);
        t.pardCena = skaitlis(iPard, "pārdošanas cena", core::OuterNumber::Price);
        t.sertifikats = aiTeksts(sunina(iSert)).trimmed();
        r.push_back(t);
    }
    return r;
}

// Follows the course of the MIRDEX import, but makes no copy of the file and adds no deposit
// lines. Prices and certificates come from the sheet, and a missing sale price is filled in.
ImportaRezultats ImportetTabuluAkta(TMainFormDati& sesija, db::Connection& c, const Lietotajs& l,
                                    const FirmasIestatijumi& f, const AktaInfo& a, const QString& fails,
                                    bool parrekinat, ui::IProgress& progress) {
    PrasitTiesibas(l, RakstitajaVeids::Inventarizacija, Darbiba::Jauns);
    ParbauditRinduPievienosanu(sesija, a);
    const std::vector<AktaTabulasRinda> rindas = LasitAktaTabulu(fails);
    const bool speccenas = f.PARDCENASAR;
    const int cenasNr = aiCenasNr(sesija, a.nodala);
    ImportaRezultats rez;
    QByteArray neatrasti;
    rakstitaji::AtkartotPecKonflikta(c, [&] {
        rez.rindas = rez.neatrasti = 0;
        neatrasti.clear();
        db::SaveScope save(c);
        AktaRinduRakstitajs w(c, a, l, Darbiba::Jauns, QStringLiteral("NO EXCEL FAILA"));
        // With speccenas on, the price read with the goods is not used, so the first column merely
        // keeps the query valid.
        AiPreces preces(c, speccenas ? CenasKolonna(1) : CenasKolonna(cenasNr));
        // A price valid for the department: ISKLIENT is matched with the department's key, and
        // both ends of the period are included.
        db::Query spec(c,
                       QStringLiteral("SELECT FIRST 1 ISN, CENA_1 FROM O_SPECCENAS WHERE ISPRECE = :P AND "
                                      "ISKLIENT = :N AND KLIENTNODALAFLAG = 2 AND FLAG = 1 AND DAT_NO <= :D "
                                      "AND DAT_LIDZ >= :D"));
        // Certificate name to key, so a name repeated on many rows is resolved once per attempt.
        // Kept inside the block because an abandoned attempt also loses the certificates it
        // inserted.
        QHash<QString, int> sertifikati;
        progress.setRange(int(rindas.size()));
        for (const AktaTabulasRinda& t : rindas) {
            progress.tick();
            // The article is sought as it stands; there is no second try without a leading zero as
            // for MIRDEX records.
            const auto p = preces.atrast(t.artikuls);
            if (!p) {
                neatrasti += core::toCp1257(t.artikuls) + "\r\n";
                ++rez.neatrasti;
                continue;
            }
            AktaRinduRakstitajs::Rinda r;
            r.prece = p->isn;
            if (!t.sertifikats.isEmpty()) {
                auto it = sertifikati.find(t.sertifikats);
                if (it == sertifikati.end())
                    it = sertifikati.insert(
                        t.sertifikats,
                        SertifikatsAtrastVaiIevietot(c, l, RakstitajaVeids::Inventarizacija, Darbiba::Jauns,
                                                     t.sertifikats, QDate(3000, 12, 31)));
                r.sertifikats = *it;
            }
            r.daudzums = t.daudzums;
            r.iepCena = t.iepCena;
            r.pardCena = t.pardCena;
            // An empty cell was read as 0 too, so both get a proposed price; any other price in
            // the sheet is kept.
            if (t.pardCena == 0) {
                if (speccenas) {
                    spec.close();
                    spec.setParams({{"P", p->isn}, {"N", a.nodala}, {"D", QDateTime(a.datums, QTime(0, 0))}});
                    spec.open();
                    // With no special price valid on the act's date the line is written at 0,
                    // without falling back to the card's price.
                    r.pardCena = !spec.eof() && spec.field(0).asInt() > 0 ? spec.field(1).asDouble() : 0;
                } else {
                    r.pardCena = p->cena;
                }
            }
            w.ierakstit(r);
            ++rez.rindas;
        }
        if (parrekinat) IestatitAktaAtlikumus(c, a.isn, a.nodala);
        save.commit();
    });
    rez.neatrastoFails = aiPievienot(fails, QStringLiteral("NEIEGAJA.TXT"), neatrasti);
    return rez;
}

// Writes the entries of a filled list as act lines in one unit and returns how many were written.
// Entries carry their own sale price, while the purchase price is worked out here.
int IevaditNoSaraksta(TMainFormDati& sesija, db::Connection& c, const Lietotajs& l, const AktaInfo& a,
                      const std::vector<SarakstaIeraksts>& saraksts, bool parrekinat,
                      ui::IProgress& progress) {
    PrasitTiesibas(l, RakstitajaVeids::Inventarizacija, Darbiba::Jauns);
    ParbauditRinduPievienosanu(sesija, a);
    int skaits = 0;
    rakstitaji::AtkartotPecKonflikta(c, [&] {
        skaits = 0;
        db::SaveScope save(c);
        AktaRinduRakstitajs w(c, a, l, Darbiba::Jauns, QStringLiteral("NO SARAKSTA"));
        QStringList darba;
        const int n = int(std::min<size_t>(saraksts.size(), kSarakstaGarums));
        progress.setRange(n);
        // The first entry without goods ends the list: goods 5, 0, 7 write only the 5. Entries
        // past kSarakstaGarums are not read.
        for (int i = 0; i < n && saraksts[i].prece != 0; ++i) {
            progress.tick();
            const SarakstaIeraksts& e = saraksts[i];
            // A quantity of 0 skips this entry but does not end the list.
            if (e.daudzums == 0) continue;
            AktaRinduRakstitajs::Rinda r;
            r.prece = e.prece;
            r.daudzums = e.daudzums;
            r.pardCena = e.cena;
            // Valued for the act's department and date, not today's, with the entry's quantity as
            // the amount to be covered.
            r.iepCena = InventarizacijasCena(sesija, e.prece, a.nodala, darba, a.datums,
                                             ParvietotaisDaudzums(sesija, e.prece, a.nodala, a.datums),
                                             e.daudzums, e.daudzums);
            w.ierakstit(r);
            ++skaits;
        }
        // With no line written the act has not changed, so its stock is not computed again.
        if (parrekinat && skaits) IestatitAktaAtlikumus(c, a.isn, a.nodala);
        save.commit();
    });
    return skaits;
}

} // namespace atlikumi
