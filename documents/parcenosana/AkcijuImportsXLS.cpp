/*
 * Reads promotion rows from a workbook sheet and writes them as repricing acts, once per chosen
 * department. AkcijuRindas first turns the sheet into checked rows without touching the database;
 * AkcijuImports then sorts them so that one promotion's rows stand together and walks them,
 * starting a new act where the five-part key changes. One TO_parcpvTable carries the current act
 * and line through the whole run, so its fields are set before each insert. Problems leave by
 * three ways: a refused setting in `kluda`, a bad sheet as an exception, a failed row in `kludas`.
 */
#include "documents/parcenosana/AkcijuImportsXLS.h"
#include "common/data/Vaicajumi.h"
#include "common/data/Valodas.h"
#include "common/rakstitaji/TO_parcpvTable.h"
#include "common/stock/Atlikumi.h"
#include "common/stock/Cenas.h"
#include "documents/parcenosana/LapasSunas.h"
#include "platform/core/Clock.h"
#include "platform/core/Error.h"
#include "platform/core/OuterValues.h"
#include "platform/office/SheetReader.h"
#include "sesija/Atlikumi.h"
#include "sesija/Cenas.h"
#include "sesija/Vaicajumi.h"
#include <QFileInfo>
#include <algorithm>

namespace {

// `fokuss` has to be the object name of a widget in the import window, which looks it up to move
// the focus there.
ParcenKluda aiKluda(const char* atslega, const char* teksts, const char* fokuss) {
    return ParcenKluda{TranslateLine(QStringLiteral("AkcijuImportsXLS"), QString::fromLatin1(atslega),
                                     QString::fromUtf8(teksts)),
                       QString::fromLatin1(fokuss), 0};
}

// A promotion date cell: a date cell, or text in one of the forms people type; empty or "0" is no
// date, and so is a number (by default the purchase price's column is also the period's). Text that
// names no real day refuses the sheet.
std::optional<QDate> aiDatums(const QVariant& v, const core::OuterPlace& vieta, const QString& lauks) {
    if (v.typeId() == QMetaType::Double || v.typeId() == QMetaType::Int || v.typeId() == QMetaType::LongLong)
        return std::nullopt;
    QString t = SunasTeksts(v);
    // Text that parses as a number is treated like a numeric cell and gives no date, so a price
    // typed as text does not refuse the sheet.
    if (t.isEmpty() || t == QLatin1String("0") || core::parseOuterNumber(t, core::kPointOrCommaFormat))
        return std::nullopt;
    // a time after the date is not part of the day
    if (t.size() > 10 && (t[10] == QLatin1Char(' ') || t[10] == QLatin1Char('T'))) t.truncate(10);
    // Text goes on in its shortened form: "05.03.2024 00:00" has a space at position 10 and
    // becomes "05.03.2024". A cell of another type is passed as it came.
    return core::outerCellDate(v.typeId() == QMetaType::QString ? QVariant(t) : v, vieta, lauks,
                               {u"dd.MM.yyyy", u"d.M.yyyy", u"yyyy-MM-dd"});
}

// For the order of rows only: the sheet was checked before it is sorted.
QDate aiKartasDatums(const QVariant& v) {
    // The promotion kind is sorted through here too and was not checked as a date, so its text can
    // throw. An exception must not leave the comparison: the cell counts as an invalid date and
    // aiMazaks goes on to numbers and text.
    try {
        return aiDatums(v, {}, {}).value_or(QDate());
    } catch (const core::Error&) {
        return {};
    }
}

// Sorting cells of one column: dates and numbers by value, the rest as text.
bool aiMazaks(const QVariant& a, const QVariant& b) {
    // A kind of comparison applies when both cells fit it, otherwise the next is tried. Numeric
    // cells 9 and 10 are ordered 9, 10, where a comparison as text would put 10 first.
    const QDate da = aiKartasDatums(a), db = aiKartasDatums(b);
    if (da.isValid() && db.isValid()) return da < db;
    const auto na = SunasSkaitlis(a), nb = SunasSkaitlis(b);
    if (na && nb) return *na < *nb;
    return SunasTeksts(a) < SunasTeksts(b);
}

// `iepakojums` is there because the lookup demands it, and its value is dropped. The import takes
// a result of 0 as an article with no goods behind it.
int aiPreceParArtikulu(TMainFormDati& sesija, const QString& artikuls) {
    QString iepakojums;
    return AtrastPreciPecArtikula(GalvenaisSavienojums(sesija), artikuls, iepakojums);
}

} // namespace

// The result keeps the sheet's order. A row without an article is skipped before its other cells
// are looked at, so a bad price beside an empty article refuses nothing; in any other row the
// first bad value throws and no rows are returned.
std::vector<AkcijuImportaRinda> AkcijuRindas(const office::SheetTable& lapa, const AkcijuImportaKolonnas& k,
                                             const QString& vards) {
    std::vector<AkcijuImportaRinda> rindas;
    for (qsizetype i = 0; i < lapa.rows.size(); ++i) {
        const QVector<QVariant>& suna = lapa.rows[i];
        AkcijuImportaRinda x;
        x.suna = suna;
        x.artikuls = SunasTeksts(LapasSuna(suna, k.Artikuls));
        if (x.artikuls.isEmpty()) continue;
        // Index 0 is row 2 of the sheet, so a bad cell in rows[7] is reported as row 9.
        const core::OuterPlace vieta{vards, int(i + 2)}; // the titles are row 1
        // The columns, the names below and `datumi` run in the same order, purchase period and
        // then promotion period. AkcijuImports copies the dates by these positions. A column of 0
        // leaves its date unset.
        const int datumuKolonnas[] = {k.IepCenaDatumsNo, k.IepCenaDatumsLidz, k.AkcijaNo, k.AkcijaLidz};
        const char* datumuLauki[] = {"iepirkuma cenas datums no", "iepirkuma cenas datums līdz",
                                     "akcijas sākums", "akcijas beigas"};
        for (int d = 0; d < 4; ++d)
            if (datumuKolonnas[d] > 0)
                x.datumi[d] =
                    aiDatums(LapasSuna(suna, datumuKolonnas[d]), vieta, QString::fromUtf8(datumuLauki[d]));
        // Five texts are added even when a column is 0, so position 4 is the promotion kind in
        // every row; the act's header takes it from there.
        for (int n : {k.IepCenaDatumsNo, k.IepCenaDatumsLidz, k.AkcijaNo, k.AkcijaLidz, k.AkcijaVeids})
            x.atslega << SunasTeksts(LapasSuna(suna, n));
        x.nosaukums = k.Nosaukums > 0 ? SunasTeksts(LapasSuna(suna, k.Nosaukums)) : QString();
        if (k.Litraza > 0)
            x.litraza = core::outerCellNumber(LapasSuna(suna, k.Litraza), vieta, QStringLiteral("litrāža"),
                                              core::OuterNumber::Quantity)
                            .value_or(0);
        // A missing column and a cell without a number both end as 0, which the import takes as no
        // new purchase price.
        if (k.IepCena > 0)
            x.iepCena = core::outerCellNumber(LapasSuna(suna, k.IepCena), vieta,
                                              QStringLiteral("iepirkuma cena"), core::OuterNumber::Price)
                            .value_or(0);
        // This column is not tested for 0 as the others are, because AkcijuImports refuses that
        // before the sheet is read. Another caller has to supply both this column and the
        // article's.
        x.cena = core::outerCellNumber(LapasSuna(suna, k.Cena), vieta, QStringLiteral("akcijas cena"),
                                       core::OuterNumber::Price)
                     .value_or(0);
        rindas.push_back(std::move(x));
    }
    return rindas;
}

AkcijuImportaRezultats AkcijuImports(TMainFormDati& sesija, const Lietotajs& lietotajs,
                                     const FirmasIestatijumi& firma, const QString& fails,
                                     const AkcijuImportaKolonnas& k, const std::vector<int>& nodalas,
                                     const std::function<void(const QString&, bool)>& zurnals) {
    AkcijuImportaRezultats r;
    auto zinot = [&](const QString& t, bool jauna) {
        if (zurnals) zurnals(t, jauna);
    };
    // The first refusal wins, in the order of the checks, and returns before the file is opened.
    // The price and article columns are required; the others may be 0.
    if (k.Artikuls <= 0)
        r.kluda = aiKluda("btImportsClick1", "Nav ievadīta artikula kolonna !!!", "edArtikuls");
    else if (k.Cena <= 0)
        r.kluda = aiKluda("btImportsClick2", "Nav ievadīta cenas kolonna !!!", "edCena");
    else if (fails.trimmed().isEmpty())
        r.kluda = aiKluda("btImportsClick3", "Nav izvēlēts fails !!!", "edFileName");
    else if (!QFileInfo::exists(fails))
        r.kluda = aiKluda("btImportsClick4", "Norādītais fails nav atrasts !!!", "edFileName");
    else if (nodalas.empty())
        r.kluda = aiKluda("btImportsClick5", "Iezīmējat kaut vai vienu nodaļu !!!", "trNodalas");
    if (r.kluda) return r;

    office::SheetTable lapa;
    QString kluda;
    if (!office::SheetReader::readSheet(fails, {}, lapa, &kluda)) throw core::Error(kluda);
    // every row is checked before anything is written: a value that is none refuses the sheet
    std::vector<AkcijuImportaRinda> rindas = AkcijuRindas(lapa, k, QFileInfo(fails).fileName());
    // rows of one promotion come together: sorted by the key columns when they are given
    std::vector<int> kartiba;
    // With the default columns 13, 13, 21, 22 and 3 all five are sorted by. With a purchase-date
    // column at 0 the last three are used. If one of those is 0 as well, the sheet's order stands,
    // and a key that returns after a different one starts a further act.
    if (k.IepCenaDatumsNo > 0 && k.IepCenaDatumsLidz > 0 && k.AkcijaNo > 0 && k.AkcijaLidz > 0 &&
        k.AkcijaVeids > 0)
        kartiba = {k.IepCenaDatumsNo, k.IepCenaDatumsLidz, k.AkcijaNo, k.AkcijaLidz, k.AkcijaVeids};
    else if (k.AkcijaNo > 0 && k.AkcijaLidz > 0 && k.AkcijaVeids > 0)
        kartiba = {k.AkcijaNo, k.AkcijaLidz, k.AkcijaVeids};
    // The sort is stable, so rows with equal keys keep the sheet's order inside their act.
    if (!kartiba.empty())
        std::stable_sort(rindas.begin(), rindas.end(),
                         [&](const AkcijuImportaRinda& a, const AkcijuImportaRinda& b) {
                             // The first column that differs decides. Both directions are asked,
                             // since aiMazaks tells only "less"; rows equal in each column give
                             // false, as the sort requires.
                             for (int n : kartiba) {
                                 if (aiMazaks(LapasSuna(a.suna, n), LapasSuna(b.suna, n))) return true;
                                 if (aiMazaks(LapasSuna(b.suna, n), LapasSuna(a.suna, n))) return false;
                             }
                             return false;
                         });

    zinot(QStringLiteral("Sākam importu no ") + lapa.name + QStringLiteral("..."), true);
    // Taken once, so a run that passes midnight still dates its acts alike and looks up prices for
    // one day.
    const QDate sodien = core::today();
    TO_parcpvTable w(GalvenaisSavienojums(sesija), lietotajs, firma);
    for (int nodala : nodalas) {
        zinot(QStringLiteral("Nodaļa ") +
                  GetNotUseString(sesija, QStringLiteral("N_DEPART"), nodala, QStringLiteral("GNOS")),
              true);
        // An empty line for the row counter, which overwrites the last line; without it the
        // counter would replace the department's name.
        zinot({}, true);
        QStringList tekosaAtslega;
        // Starts anew for each department, so its first row opens an act even if the previous
        // department ended with the same key.
        bool irAkts = false;
        int nr = 0;
        for (const AkcijuImportaRinda& rinda : rindas) {
            if (++nr % 20 == 0) zinot(QStringLiteral("Rinda : %1").arg(nr), false);
            const QString& artikuls = rinda.artikuls;
            try {
                const QStringList& atslega = rinda.atslega;
                // Example: rows with keys A, A, B for two departments give two acts per
                // department, four in total.
                if (!irAkts || atslega != tekosaAtslega) {
                    w.Saglabat(); // the act before is whole
                    w.PZ_VEIDS = 0;
                    w.AKCIJAS_VEIDS = atslega.at(4);
                    QDate* datumi[] = {&w.AKCIJA_IEPC_NO, &w.AKCIJA_IEPC_LIDZ, &w.AKCIJA_NO, &w.AKCIJA_LIDZ};
                    for (int d = 0; d < 4; ++d) {
                        *datumi[d] = rakstitaji::NullesDatums();
                        // Both assignments belong to the condition. One date out of four is enough
                        // for PZ_VEIDS 1; with none it stays 0 and the four fields hold the null
                        // date.
                        if (rinda.datumi[d]) *datumi[d] = *rinda.datumi[d], w.PZ_VEIDS = 1;
                    }
                    w.ISNODALA = nodala;
                    w.DATUMS = sodien;
                    w.NR_PAVADZ = QStringLiteral("IMP.") + sodien.toString(QStringLiteral("dd.MM.yyyy"));
                    w.O_PARCPVInsert();
                    // Remembered after the insert has gone through. If the insert throws, the key
                    // stays the old one and the next row of this promotion tries to open the act
                    // again.
                    tekosaAtslega = atslega;
                    irAkts = true;
                    ++r.akti;
                }
                w.ARTIKULS = artikuls;
                // `w` keeps its fields from row to row, so the empty and zero values are set too;
                // otherwise a line would inherit them from the article before.
                w.ARTIKULS2.clear();
                w.ISPRECE = 0;
                w.GNOS = rinda.nosaukums;
                w.LITRAZA = rinda.litraza;
                const int prece = aiPreceParArtikulu(sesija, artikuls);
                w.DAUDZUMS = 1;
                if (k.DaudzTekAtlik && prece != 0) {
                    // A stock of 7 gives quantity 7; a stock of 0 or -2 leaves the 1 set above.
                    const double atlikums = TekosaisAtlikums(sesija, prece, nodala, QStringLiteral("K"));
                    if (atlikums > 0) w.DAUDZUMS = atlikums;
                }
                w.NEWIEPCENA = rinda.iepCena;
                // The old purchase price is looked up only where there is a new one and the goods
                // were found; otherwise 0 is written.
                w.NEWIEPCENA_NO = w.NEWIEPCENA > 0 && prece != 0
                                      ? GetNotUseFloat(sesija, QStringLiteral("N_KLPREC"), prece,
                                                       QStringLiteral("NEWIEPCENA"))
                                      : 0;
                w.CENA_UZ = rinda.cena;
                // The department's present price is recorded as the old one. It is looked up by
                // article, so it does not depend on `prece`.
                w.CENA_NO = w.CENA_UZ > 0 ? NodalasCena(sesija, artikuls, 0, nodala, sodien) : 0;
                w.KADA_CENA = 1;
                w.MainitCenas = false;
                w.O_PARCPRInsert();
                // Counts written lines, not sheet rows: 30 rows for two departments give 60 when
                // none fails.
                ++r.rindas;
            } catch (const core::Error& e) {
                // The loop goes on with the next row, so one bad article does not stop the import;
                // the article in the text tells the user which row to look at.
                r.kludas << TranslateLine(QStringLiteral("TAkcijuImportsXLS"),
                                          QStringLiteral("btImportsClickM1"),
                                          QStringLiteral("Kļūda importējot datus artikulam")) +
                                QLatin1Char(' ') + artikuls + QLatin1Char('\n') + QString::fromUtf8(e.what());
            }
        }
        // A change of key saves the act before it, but nothing follows the department's last act,
        // so it is saved here. The call stands outside the row's try: an error ends the import and
        // goes to the caller.
        w.Saglabat();
    }
    zinot(TranslateLine(QStringLiteral("Parcenosana"), QStringLiteral("Imports1"),
                        QStringLiteral("Imports pabeigts !!!")),
          true);
    return r;
}
