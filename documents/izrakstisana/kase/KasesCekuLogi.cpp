#include "Klasifikatori/klasifikators/SanemNauduForm.h"
#include "common/data/MainFormDati.h"
#include "documents/izrakstisana/IzrakstIzvades.h"
#include "documents/izrakstisana/kase/KasesCeki.h"
#include "platform/core/NumberFormat.h"
#include "platform/db/Sql.h"
#include "platform/registry/RegKey.h"
#include "platform/ui/Messages.h"
#include <QLineEdit>

namespace {

bool izrakstOpcija(const char* vertiba) {
    reg::RegKey k;
    if (!k.openKey(reg::root() + QStringLiteral("\\IzrakstOrder"), false) ||
        !k.valueExists(QLatin1String(vertiba)))
        return false;
    return k.readBool(QLatin1String(vertiba));
}

// The received-money dialog filled for the receipt; the three slots after OK.
std::optional<std::array<CekaSlots, 3>> sanemtNaudu(QWidget* owner, double summa, int nodala, int konts) {
    TSanemNaudu* d = GetSanemNaudu(owner);
    d->CekaSumma = summa;
    d->IsNodala = nodala;
    d->IsApmaksasVeids = konts;
    d->edSumma1->setText(core::format(u"%10.2f", {summa}));
    d->edSumma2->clear();
    d->edSumma3->clear();
    d->showModal(owner);
    if (d->Rezultats == -1) return std::nullopt;
    std::array<CekaSlots, 3> r;
    const double summas[3] = {d->SanemtaSumma1, d->SanemtaSumma2, d->SanemtaSumma3};
    for (int i = 0; i < 3; ++i) {
        r[size_t(i)].summa = summas[i];
        r[size_t(i)].konts = d->ApmaksasVeids(i + 1);
        r[size_t(i)].tips =
            db::scalarValue(*MainFormDati->ZOVADE_DB,
                            QStringLiteral("SELECT BANKAKASECITS FROM O_APMKONTI WHERE ISN = :K"),
                            {{"K", r[size_t(i)].konts}})
                .toInt();
    }
    return r;
}

} // namespace

void RegistretKasesCekus() {
    for (const auto& [veids, dialekts] : {std::pair{7, 1}, {15, 1}, {21, 1}, {10, 2}, {20, 2}})
        IzrCekaRutinas()[veids] = [dialekts = dialekts](qint64 p, int v, QWidget* owner) {
            CekaVide vide;
            vide.jautat = [](const QString& q) {
                return ui::msg().ask(q, QString(), ui::Yes | ui::No, ui::Yes, ui::Icon::Question) == ui::Yes;
            };
            vide.zina = [](const QString& t) { ui::msg().show(t); };
            vide.sanemtNaudu = [owner](double s, int n, int k) { return sanemtNaudu(owner, s, n, k); };
            vide.klientaRekviziti = !izrakstOpcija("CekaNedrukatKlRekvizitus");
            vide.komentars = izrakstOpcija("CekaDrukatKomentaru");
            CeksCHD3010(*MainFormDati->ZOVADE_DB, p, dialekts, v, vide);
        };
}
