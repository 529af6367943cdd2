/*
 * Describes the account map of returned waybills as data and keeps the one shared window that
 * edits it. AtgriesanasKarte builds the table name, titles and field list once, and the
 * constructor hands them to the base form, to which this class adds no behaviour.
 * GetAtgriesanasKontesana creates the window when first needed and remembers it in the global
 * pointer; RaditAtgriesanasKontesanu goes through it to show the window modally with fresh rows.
 */
#include "exchange/gramatvediba/AtgriesanasKontesanaForm.h"

#include <deque>

// Null until the window is first asked for, and null again once it is destroyed.
TAtgriesanasKontesana* AtgriesanasKontesana = nullptr;

const KontesanasKarte& AtgriesanasKarte() {
    // Built on the first call only; later calls return the same object, so the reference stays
    // valid for the forms holding it.
    static const KontesanasKarte k = [] {
        KontesanasKarte m{"O_ATGRKONTI",
                          "AtgriesanasKontesana",
                          "Atgriezto pavadzīmju kontēšana",
                          "Vai tiešām vēlaties dzēst grāmatojumu ?",
                          false,
                          false,
                          {},
                          {}};
        m.lauki.push_back({"HEAD_NEPIESKIRT", "Nepiešķirt grāmatojumus pavadzīmes galvā", -1});
        // the captions outlive the call: the map keeps pointers to them
        static std::deque<QByteArray> vardi;
        // Adds the debit and credit fields of one column prefix, and the VAT pair too when `arPvn`
        // is set: "PIEG_18" gives PIEG_18_D, PIEG_18_K, PIEG_18_PVN_D and PIEG_18_PVN_K, while
        // "PIEG_0" gives only PIEG_0_D and PIEG_0_K.
        const auto pari = [&m](const char* virsraksts, const char* prefikss, bool arPvn) {
            const QByteArray v(virsraksts), p(prefikss);
            const QList<std::pair<QByteArray, QByteArray>> dalas =
                arPvn ? QList<std::pair<QByteArray, QByteArray>>{{"_D", " Debets"},
                                                                 {"_K", " Kredīts"},
                                                                 {"_PVN_D", " PVN debets"},
                                                                 {"_PVN_K", " PVN kredīts"}}
                      : QList<std::pair<QByteArray, QByteArray>>{{"_D", " Debets"}, {"_K", " Kredīts"}};
            for (const auto& [beigas, teksts] : dalas) {
                vardi.push_back(p + beigas);
                // The pointer is taken from the stored element, not from the temporary sum, and a
                // deque leaves its elements in place as it grows, so it survives the next
                // push_back.
                const char* kolonna = vardi.back().constData();
                vardi.push_back(v + teksts);
                m.lauki.push_back({kolonna, vardi.back().constData(), 30});
            }
        };
        // The digits in a column name are not always the rate: the 21% captions belong to the _18
        // columns here, but to _21 in the currency group.
        pari("Piegādātā ar 21%", "PIEG_18", true);
        pari("Piegādātā ar 12%", "PIEG_12", true);
        pari("Piegādātā ar 5%", "PIEG_5", true);
        pari("Piegādātā ar 0 %", "PIEG_0", false);
        pari("Pieg.depoz.tara", "PIEG_DEPOZITATARA", false);
        pari("Izrakstītā ar 21%", "IZR_18", true);
        pari("Izrakstītā ar 12%", "IZR_12", true);
        pari("Izrakstītā ar 5%", "IZR_5", true);
        pari("Izrakstītā ar 0%", "IZR_0", false);
        pari("Izr.depoz.tara", "IZR_DEPOZITATARA", false);
        pari("Iepirk.summa", "IEP", false);
        pari("Valūtā: piegādātās zovade ar 21% PVN", "PIEGVAL_21", true);
        pari("Valūtā: piegādātās zovade ar 5% PVN", "PIEGVAL_5", true);
        pari("Valūtā: piegādātās zovade ar 0 % PVN", "PIEGVAL_0", false);
        m.lauki.push_back({"TIPS", "Tips", 800});
        m.lauki.push_back({"PAMATS", "Pamatojums", 800});
        m.lauki.push_back({"OPERACIJA", "Finansu operācija", 800});
        return m;
    }();
    return k;
}

TAtgriesanasKontesana::TAtgriesanasKontesana(QWidget* owner, db::Connection& c, const Lietotajs& lietotajs)
    : TKontesanasKarteForm(owner, c, lietotajs, AtgriesanasKarte()) {}

TAtgriesanasKontesana* GetAtgriesanasKontesana(QWidget* owner, db::Connection& c,
                                               const Lietotajs& lietotajs) {
    if (!AtgriesanasKontesana) {
        AtgriesanasKontesana = new TAtgriesanasKontesana(owner, c, lietotajs);
        // Resets the pointer if the window is destroyed, for example with its owner, so the next
        // call creates a new one instead of using a dead object.
        QObject::connect(AtgriesanasKontesana, &QObject::destroyed, [] { AtgriesanasKontesana = nullptr; });
        AtgriesanasKontesana->Atvert();
    }
    return AtgriesanasKontesana;
}

// Only an existing window is reread here, because a new one reads its rows while being created;
// either way they are read once.
void RaditAtgriesanasKontesanu(QWidget* owner, db::Connection& c, const Lietotajs& lietotajs) {
    // a window kept from before reads its rows again: others may have changed them since
    if (AtgriesanasKontesana) AtgriesanasKontesana->Atvert();
    GetAtgriesanasKontesana(owner, c, lietotajs)->showModal(owner);
}
