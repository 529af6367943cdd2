/*
 * Takes the sales that the Gremolt back office exports to a sheet and books them into the open
 * waybill and further waybills by client and payment kind. NolasitGremolt drives the run: in mode
 * 1 it first writes and starts a batch file that makes the sheet, then LasitGremolt reads and
 * checks the rows, and KasesGramatotVienreiz guards against booking the same sheet twice.
 * GramatotGremolt does the booking, with the file's record written first inside its unit, and
 * afterwards stores the advance payments. The open waybill's number decides, through
 * GremoltFiltrsNoNumura, which rows count.
 */
#include "documents/izrakstisana/kase/KasesGremolt.h"
#include "common/data/Kludas.h"
#include "common/data/Lietotajs.h"
#include "common/data/RakstitajuTiesibas.h"
#include "common/data/Vaicajumi.h"
#include "common/data/Valodas.h"
#include "common/output/KasesFaili.h"
#include "common/rakstitaji/RakstitajuPamats.h"
#include "common/rakstitaji/TO_prcoutTable.h"
#include "documents/izrakstisana/kase/KasesFailuUzskaite.h"
#include "documents/izrakstisana/kase/KasesImports.h"
#include "documents/izrakstisana/kase/KasesLasitaji.h"
#include "documents/izrakstisana/kase/KasesPavadzimes.h"
#include "documents/izrakstisana/kase/KasesRiks.h"
#include "documents/izrakstisana/operacijas/IzrakstVieniba.h"
#include "platform/core/Error.h"
#include "platform/core/FileLimits.h"
#include "platform/core/NumberFormat.h"
#include "platform/core/OuterValues.h"
#include "platform/db/Query.h"
#include "platform/db/SaveScope.h"
#include "platform/db/Sql.h"
#include "platform/office/SheetReader.h"
#include <QDir>
#include <QFileInfo>
#include <map>
#include <tuple>

namespace {

// A cell as text: whole numbers without a fraction, dates as dd.MM.yyyy.
QString suunasTeksts(const QVariant& v) {
    // Codes may arrive as number cells and are later compared as text with the waybill's register
    // and the client codes, so 12.0 has to become "12" here.
    if (v.typeId() == QMetaType::Double) return core::shortestText(v.toDouble());
    if (v.typeId() == QMetaType::QDate) return v.toDate().toString(QStringLiteral("dd.MM.yyyy"));
    if (v.typeId() == QMetaType::QDateTime)
        return v.toDateTime().date().toString(QStringLiteral("dd.MM.yyyy"));
    return v.toString().trimmed();
}

// A number cell checked against its kind; a text cell read with the workstation's decimal
// separator; an empty cell is 0.
double suunasSkaitlis(const QVariant& v, const core::OuterPlace& kur, const QString& lauks,
                      core::OuterNumber veids) {
    if (v.typeId() == QMetaType::Double || v.typeId() == QMetaType::Int || v.typeId() == QMetaType::LongLong)
        return core::checkOuterNumber(v.toDouble(), kur, lauks, veids);
    const QString t = v.toString().trimmed();
    if (t.isEmpty()) return 0;
    return core::outerNumber(t, kur, lauks, veids, core::OuterNumberFormat{core::decimalSeparator(), false});
}

// The sale's date as dd.MM.yyyy: a date cell, or a text cell that is a real date.
QString suunasDatums(const QVariant& v, const core::OuterPlace& kur) {
    // An invalid date cell falls through to the text check below. The result has one fixed form
    // because atlasits compares dates as strings and the advance payments parse them back with the
    // same pattern.
    if (v.typeId() == QMetaType::QDate || v.typeId() == QMetaType::QDateTime) {
        const QDate d = v.typeId() == QMetaType::QDate ? v.toDate() : v.toDateTime().date();
        if (d.isValid()) return d.toString(QStringLiteral("dd.MM.yyyy"));
    }
    const QString t = v.typeId() == QMetaType::Double ? core::shortestText(v.toDouble()) : v.toString();
    return core::outerDate(t, kur, QStringLiteral("datums"), u"dd.MM.yyyy")
        .toString(QStringLiteral("dd.MM.yyyy"));
}

QString gremoltTeksts(const char* forma, const char* atslega, const char* teksts) {
    return TranslateLine(QLatin1String(forma), QLatin1String(atslega), QString::fromUtf8(teksts));
}

// The rows the open waybill's number chooses.
bool atlasits(const GremoltRinda& r, const GremoltFiltrs& f, const QString& datums) {
    // An empty register lets any register through. The Z report number is not compared with the
    // rows; it reaches the export program as its -z option.
    if (!f.kase.isEmpty() && r.kase != f.kase) return false;
    if (f.pecDatuma && r.datums != datums) return false;
    return true;
}

} // namespace

// Reads the waybill number as register and Z report. "3-125" gives register 3 and report 125,
// "125" gives the report alone. "1-2-3" is split at the first hyphen, "2-3" is no number, and so
// the rows are chosen by date instead.
GremoltFiltrs GremoltFiltrsNoNumura(const QString& numurs) {
    GremoltFiltrs f;
    const QString n = numurs.trimmed();
    bool ok = false;
    const int i = n.indexOf(u'-');
    if (i >= 0) {
        f.zAtskaite = n.mid(i + 1).trimmed().toInt(&ok);
        // A report number of 0 counts as none. The register is set only after this test, so a
        // number that falls back to the date never also filters by register.
        if (ok && f.zAtskaite != 0) {
            f.kase = n.left(i).trimmed();
            return f;
        }
    } else {
        f.zAtskaite = n.toInt(&ok);
        if (ok && f.zAtskaite != 0) return f;
    }
    f.zAtskaite = 0;
    f.pecDatuma = true;
    return f;
}

QStringList GremoltKomandas(const QString& programma, const QDate& no, const QDate& lidz, int zAtskaite) {
    QString otra = programma + QStringLiteral(" -r1 -dno") + no.toString(QStringLiteral("dd.MM.yyyy")) +
                   QStringLiteral(" -dlidz") + lidz.toString(QStringLiteral("dd.MM.yyyy"));
    // Report 125 adds " -z125"; 0 leaves the option out and the dates alone limit the export.
    if (zAtskaite != 0) otra += QStringLiteral(" -z") + QString::number(zAtskaite);
    // The old sheet is deleted before the program runs; otherwise a failed export would leave the
    // previous sheet in place to be read as the new one. PAUSE keeps the window open until a key
    // is pressed.
    return {QStringLiteral("del r_artik.xls"), otra, QStringLiteral("PAUSE 'Nespieziet ENTER taustinu'")};
}

// Returns the whole sheet or throws: one bad cell stops the reading, so the caller never books
// part of a faulty file.
std::vector<GremoltRinda> LasitGremolt(const QString& cels) {
    const QString fails = QFileInfo(cels).fileName();
    office::SheetTable t;
    QString kluda;
    // Only a sheet named Sheet1 is read. Errors about the file as a whole are reported with row 0.
    if (!office::SheetReader::readSheet(cels, QStringLiteral("Sheet1"), t, &kluda))
        throw core::Error(core::outerLineMessage(core::OuterPlace{fails, 0}, kluda));
    const auto kolonna = [&](const char* n) {
        const int i = t.fieldIndex(QLatin1String(n));
        if (i < 0)
            throw core::Error(core::outerLineMessage(
                core::OuterPlace{fails, 0},
                QStringLiteral("nav kolonnas %1, tas nav Gremolt pārdošanu fails").arg(QLatin1String(n))));
        return i;
    };
    // Columns are found by name, so their order in the sheet is free. A missing one is refused
    // before the first row is read.
    const int kl = kolonna("KL_KODS"), ar = kolonna("ARTIKULS"), da = kolonna("DAUDZUMS"),
              su = kolonna("SUMMA"), at = kolonna("ATLAIDE"), ap = kolonna("APM_VEIDS"), ka = kolonna("KASE"),
              dt = kolonna("DATUMS"), no = kolonna("NODOKLIS");
    std::vector<GremoltRinda> r;
    int rinda = 1; // the first row holds the column names
    for (const QVector<QVariant>& x : t.rows) {
        // Counting starts at the heading, so the first sale is reported as row 2, as the user sees
        // it in the sheet.
        const core::OuterPlace kur{fails, ++rinda};
        GremoltRinda g;
        // value() gives an empty cell for a row shorter than the heading, which becomes an empty
        // text or a quantity of 0 instead of an access past the end.
        g.klients = suunasTeksts(x.value(kl));
        g.artikuls = suunasTeksts(x.value(ar));
        g.apmVeids = suunasTeksts(x.value(ap));
        g.kase = suunasTeksts(x.value(ka));
        g.datums = suunasDatums(x.value(dt), kur);
        g.daudzums =
            suunasSkaitlis(x.value(da), kur, QStringLiteral("daudzums"), core::OuterNumber::Quantity);
        g.summa = suunasSkaitlis(x.value(su), kur, QStringLiteral("summa"), core::OuterNumber::Sum);
        g.atlaide = suunasSkaitlis(x.value(at), kur, QStringLiteral("atlaide"), core::OuterNumber::Percent);
        g.nodoklis = suunasSkaitlis(x.value(no), kur, QStringLiteral("nodoklis"), core::OuterNumber::Percent);
        r.push_back(g);
    }
    return r;
}

// Books the rows in one unit and returns what was booked and what was not found. `sakt` runs first
// in that unit; `piedavat` gets the waybills only after the commit. A missing waybill header gives
// an empty result.
GremoltRezultats GramatotGremolt(db::Connection& c, const Lietotajs& l, qint64 pavadzime,
                                 const std::vector<GremoltRinda>& rindas,
                                 const std::function<void(const QList<int>&)>& piedavat,
                                 const std::function<void(const QString&)>& statuss,
                                 const std::function<void()>& sakt) {
    PrasitTiesibas(l, RakstitajaVeids::Izrakstisana, Darbiba::Jauns);
    const std::optional<KasesGalva> g = LasitKasesGalvu(c, pavadzime);
    if (!g) return {};
    const QDate datums = g->datums;
    const int nodala = g->nodala, agents = g->agents, klients = g->klients, veids = g->apmaksasVeids;
    const QString numurs = g->numurs;
    const GremoltFiltrs f = GremoltFiltrsNoNumura(numurs);
    const QString dienasTeksts = datums.toString(QStringLiteral("dd.MM.yyyy"));

    // the sales grouped as the point of sale's query groups them: sales and returns apart, rows of
    // quantity 0 in neither; ordered by client code and payment kind
    using Atslega = std::tuple<QString, QString, bool, QString, double, QString>;
    struct Summas {
        double daudzums = 0, summa = 0;
    };
    // The map's order matters: groups of one client and payment kind come one after another, so
    // the booking loop opens one waybill for the pair. Sales and returns never share a group, so
    // its quantity cannot add up to 0, which the price calculation relies on as its divisor.
    std::map<Atslega, Summas> grupas;
    std::map<std::pair<QString, QString>, double> avansi;
    for (const GremoltRinda& r : rindas) {
        if (!atlasits(r, f, dienasTeksts)) continue;
        // Rows with tax value 20 are set aside as advance payments by client and date. This comes
        // before the quantity test, so an advance with quantity 0 is still counted.
        if (r.nodoklis == 20) {
            avansi[{r.klients, r.datums}] += r.summa;
            continue;
        }
        if (r.daudzums == 0) continue;
        Summas& s = grupas[{r.klients, r.apmVeids, r.daudzums < 0, r.artikuls, r.atlaide, r.kase}];
        s.daudzums += r.daudzums;
        s.summa += r.summa;
    }

    // Looks for the code in seven article columns and takes one goods record: the match in the
    // earliest column wins, then the lowest ISN. A code in ARTIKULS of record 90 and ARTIKULS2 of
    // record 10 gives 90.
    db::Query prece(
        c, QStringLiteral(
               "SELECT ISN, NODOKLIS, IMPPOSCENA0, CASE WHEN ARTIKULS = :A THEN 1 WHEN ARTIKULS2 = :A "
               "THEN 2 WHEN ARTIKULS3 = :A THEN 3 WHEN ARTIKULS4 = :A THEN 4 WHEN ARTIKULS5 = :A THEN 5 "
               "WHEN ARTIKULS6 = :A THEN 6 ELSE 7 END AS FLAG FROM N_KLPREC WHERE ARTIKULS = :A OR "
               "ARTIKULS2 = :A OR ARTIKULS3 = :A OR ARTIKULS4 = :A OR ARTIKULS5 = :A OR ARTIKULS6 = :A "
               "OR ARTIKULS7 = :A ORDER BY 4, 1 ROWS 1"));
    GremoltRezultats rez;
    const QString nav = gremoltTeksts("TNoKases", "OptimaImportM2", "Nav atrasts");
    rakstitaji::SaglabatAtkartojot(c, [&] {
        // The body may run again after a conflict, so the counts and lists of the undone attempt
        // are cleared first.
        rez = {};
        IzrVieniba save(c);
        // Called inside the unit, so the file's record is kept or undone with the sales. It stands
        // before the inner try, so its failure is thrown on and not turned into a partial booking.
        if (sakt) sakt();
        TO_prcoutTable w(c, l);
        w.SaglabatCenu = true;
        w.KustetAtlikumu = true;
        w.OperacijuPiezimes = QStringLiteral("NO GREMOLT");
        // The waybill being filled, at first the open one; 0 means that the current client is
        // unknown.
        int tekosa = int(pavadzime);
        // Starting with an empty client code and the first group's payment kind sends the first
        // sales without a client to the open waybill. Groups ("", 1), ("", 3), ("C7", 1) go to the
        // open waybill, a new one and another new one.
        QString kods, veidsIepr = grupas.empty() ? QString() : std::get<1>(grupas.begin()->first);
        try {
            for (const auto& [a, s] : grupas) {
                const auto& [klKods, apmVeids, atgriezta, artikuls, atlaide, kase] = a;
                Q_UNUSED(atgriezta);
                Q_UNUSED(kase);
                if (klKods != kods || apmVeids != veidsIepr) {
                    kods = klKods;
                    veidsIepr = apmVeids;
                    int strv = 0;
                    // Sales without a client code belong to the open waybill's client. For a given
                    // code, an answer of 1 is believed only if client 1 really carries that code.
                    int kl = kods.isEmpty() ? klients : KlientsPecIDKoda(c, kods, strv);
                    // the lookup answers the default client 1 for a code it does not know
                    if (!kods.isEmpty() && kl <= 1 &&
                        db::scalar<int>(
                            c, QStringLiteral("SELECT COUNT(*) FROM N_KLIENT WHERE ISN = 1 AND IDKODS = :K"),
                            {{"K", kods}}) == 0)
                        kl = 0;
                    if (kl == 0) {
                        // no client of that code: nothing of the group is written
                        tekosa = 0;
                        // A client with several payment kinds comes here once for each, but is
                        // named once in the message.
                        if (!rez.nezinamiKlienti.contains(kods)) rez.nezinamiKlienti << kods;
                    } else {
                        w.DATUMS = datums;
                        w.ISNODALA = nodala;
                        w.NR_PAVADZ = numurs;
                        w.ISAGENTS = agents;
                        w.ISKLIENT = kl;
                        w.KL_IDKODS = kods;
                        // The payment kind is compared as text: "3" and "4" give 3, while "1" and
                        // also "10" give 2.
                        w.ISAPMAKSVEIDS = apmVeids.compare(QLatin1String("3")) >= 0 ? 3 : 2;
                        tekosa = w.O_PAVOUTInsert();
                    }
                }
                // Stays in force until the client or payment kind changes, so the whole group of
                // an unknown client goes to the list with its sums.
                if (tekosa == 0) {
                    rez.nezinamas << core::format(
                        u"%s  Summa = %10.2f Daudzums = %10.3f ",
                        {QStringLiteral("Nav atrasts klients %1: %2").arg(kods, artikuls), s.summa,
                         s.daudzums});
                    continue;
                }
                // Noted before the goods are looked up, so a waybill just opened is in the offer
                // even when none of its goods are found.
                PievienotPavadzimi(rez.pavadzimes, tekosa);
                prece.close();
                // The code is cut to 25 characters for the lookup only; the messages keep it
                // whole.
                prece.setParam(u"A", artikuls.left(25));
                prece.open();
                if (prece.eof()) {
                    if (statuss) statuss(nav + u' ' + artikuls);
                    rez.nezinamas << core::format(
                        u"%s  Summa = %10.2f Daudzums = %10.3f ",
                        {QStringLiteral("Nav atrasts ") + artikuls, s.summa, s.daudzums});
                    continue;
                }
                const double nodoklis = prece.field(1).asDouble();
                // Turns the discounted sum back into the sum before discount: 9.00 at 10 percent
                // gives 10.00. At 100 percent the division would be by 0, so the sum is used as it
                // is. Goods marked T get price 0.
                const double bruto = prece.field(2).asString().trimmed() == QLatin1String("T") ? 0
                                     : atlaide == 100                                          ? s.summa
                                                      : s.summa / (1 - atlaide / 100);
                w.ISPAVOUT = tekosa;
                w.ISPRECE = prece.field(0).asInt();
                w.DAUDZUMS = s.daudzums;
                w.NODOKLIS = nodoklis;
                // The discount is stored with its sign turned: 10 in the sheet becomes -10 in the
                // row.
                w.ATLAIDE = -atlaide;
                // Price of one unit without tax: 10.00 for 2 pieces at 21 percent gives 10 / 2 /
                // 1.21, about 4.13. For a return both the sum and the quantity are normally
                // negative, so the price comes out positive.
                w.CENA = bruto / s.daudzums / (1 + nodoklis / 100);
                w.O_PRCOUTInsert();
                if (w.RindasISN != 0) ++rez.gramatotas;
            }
        } catch (const rakstitaji::Konflikts&) {
            // A conflict must leave the body so that the unit is undone; handled like the other
            // errors, it would be followed by the commit below.
            throw;
        } catch (const core::Error& e) {
            // what was written before the failing row stays
            rez.kluda = e.message();
        }
        // Reached also after an error caught above: the rows before it are committed together with
        // the file's record, and rez.kluda tells the caller that the booking is incomplete.
        w.Saglabat();
        save.commit();
    });
    // a failure stops the run before the offer and the advance payments
    if (!rez.kluda.isEmpty()) return rez;
    // Outside the unit, so the clerk can take time over the offer without holding the booking's
    // transaction open.
    if (piedavat && !rez.pavadzimes.isEmpty()) piedavat(rez.pavadzimes);

    // advance payments the point of sale took, as unallocated payments of their clients
    if (!avansi.empty() && avansi.begin()->second != 0) {
        db::SaveScope save(c);
        // The paid sum is 0 and the whole amount goes to PARPALIKUM, so nothing of it is tied to a
        // waybill yet.
        db::Query ins(
            c, QStringLiteral(
                   "INSERT INTO O_APMAKS (ISKLIENT, ISNODALA, ISAGENTS, APMAKS_SUM, APMAKS_DOK, APMAKS_DAT, "
                   "PARPALIKUM, ISAPMAKSVEIDS, SANEM_IZR, QUIVO_EXPORT, DEBETS, KREDITS, NELEGALIZ) VALUES "
                   "(:K, :N, :A, 0, 'AVANSS', :D, :S, :V, 2, 'F', '', '', 'F')"));
        // Advances of 5 and 7 from one client on one day were added up above and give one payment
        // of 12. A date that cannot be parsed is stored as null.
        for (const auto& [k, summa] : avansi) {
            int strv = 0;
            const QDate d = QDate::fromString(k.second, QStringLiteral("dd.MM.yyyy"));
            ins.setParams({{"K", KlientsPecIDKoda(c, k.first, strv)},
                           {"N", nodala},
                           {"A", agents},
                           {"D", d.isValid() ? db::Value(d) : db::Value()},
                           {"S", summa},
                           {"V", veids}});
            ins.exec();
            ++rez.avansi;
        }
        save.commit();
    }
    return rez;
}

// Mode 1 makes the sheet first; other modes read the one already in the folder. Messages go
// through `v.zina`, and a failure part way through the booking through `v.kluda`.
void NolasitGremolt(db::Connection& c, qint64 pavadzime, int rezims, const KasesVide& v) {
    const auto zina = [&](const QString& t) {
        if (v.zina) v.zina(t);
    };
    const QString cels = KasesIestatijums("Gremolt2001Dir");
    // The setting is a path whose last part is dropped; both kinds of slash are accepted. A value
    // without a slash gives an empty folder and the message below.
    const int i = std::max(cels.lastIndexOf(u'\\'), cels.lastIndexOf(u'/'));
    const QString mape = i < 0 ? QString() : cels.left(i);
    if (mape.isEmpty() || !QFileInfo(mape).isDir()) {
        zina(gremoltTeksts(
            "NoKases", "Gremolt2001Import2",
            "Nav iestādīts Gremolt 2001 kases aparāta katalogs. Jāiestāda pie datu eksporta uz kasi"));
        return;
    }
    if (rezims == 1) {
        const std::optional<KasesGalva> g = LasitKasesGalvu(c, pavadzime);
        if (!g) return;
        const QString programma = KasesIestatijums("Gremolt2001Programma");
        if (programma.isEmpty()) {
            zina(QStringLiteral("Nav iestādīta Gremolt 2001 programma (kases eksporta iestatījums "
                                "Gremolt2001Programma). Imports nenotiek"));
            return;
        }
        const QString bat = QDir(mape).filePath(QStringLiteral("RECGREMOLT.BAT"));
        // The batch file is started only when it was written. The period runs from the waybill's
        // date to apmLidz, and the Z report comes from the same parsing of the number that later
        // filters the rows.
        if (RakstitKasesFailu(bat, GremoltKomandas(programma, g->datums, g->apmLidz,
                                                   GremoltFiltrsNoNumura(g->numurs).zAtskaite)))
            KasesRiksPalaist(mape, QStringLiteral("RECGREMOLT.BAT"));
    }
    const QString fails = QDir(mape).filePath(QStringLiteral("R_ARTIK.XLS"));
    if (!QFileInfo::exists(fails)) {
        zina(gremoltTeksts("NoKases", "Gremolt2001Import1", "Nav atrodams fails") + u' ' + fails +
             QStringLiteral(".\nImports nenotiek"));
        return;
    }
    GremoltRezultats r;
    try {
        // the sheet read and checked whole before anything is booked
        const QByteArray baiti = core::readOuterFile(fails, core::OuterFile::Xls);
        const std::vector<GremoltRinda> rindas = LasitGremolt(fails);
        // An empty sheet ends here, before the file is recorded, and the front() and back() below
        // need at least one row.
        if (rindas.empty()) {
            zina(QStringLiteral("Failā R_ARTIK.XLS nav neviena pārdošanas ieraksta; nekas nav iegrāmatots."));
            return;
        }
        // The rows have no receipt numbers to show, so the register and date of the first and last
        // row describe the file in the question to the clerk.
        const KasesFails zime = KasesFailaZime(QStringLiteral("R_ARTIK.XLS"), baiti,
                                               rindas.front().kase + u' ' + rindas.front().datums,
                                               rindas.back().kase + u' ' + rindas.back().datums);
        // kinds 4 and 8 read the same back office: one register
        const int veids = 4;
        // The lambda may be called again after a conflict, and r then holds the last attempt's
        // result. `zimet` is passed on as `sakt`. A No from the clerk leaves through the return,
        // with no lists or messages after it.
        if (!KasesGramatotVienreiz(c, pavadzime, veids, zime, v, [&](const std::function<void()>& zimet) {
                r = GramatotGremolt(c, v.lietotajs, pavadzime, rindas, v.piedavatApmaksu, v.statuss, zimet);
            }))
            return;
    } catch (const core::Error& e) {
        zina(e.message());
        return;
    }
    // An error inside the booking does not arrive as an exception but in r.kluda, with the rows
    // before it already committed, so the message gives their count.
    if (!r.kluda.isEmpty() && v.kluda)
        v.kluda(
            QStringLiteral("TNoKases::Gremolt2001Import"),
            QStringLiteral("Failu R_ARTIK.XLS neizdevās iegrāmatot līdz galam: %1. Iegrāmatotas %2 rindas; "
                           "pārbaudiet pavadzīmes pirms kases nolasīšanas vēlreiz.")
                .arg(r.kluda)
                .arg(r.gramatotas));
    if (!r.nezinamiKlienti.isEmpty())
        zina(QStringLiteral("Nav atrasti klienti ar kodiem: %1. Viņu pārdošanas nav iegrāmatotas, tās ir "
                            "neiegājušo pārdošanu sarakstā.")
                 .arg(r.nezinamiKlienti.join(QStringLiteral(", "))));
    // Unlike the Firebird kinds, this list is written in the register's own folder, beside the
    // sheet, and shown only when the writing succeeded.
    if (!r.nezinamas.isEmpty() && PierakstitNezinamasPardosanas(mape, r.nezinamas, v.sodien))
        RaditNeiegajusoSarakstu(mape, v.sodien);
}
