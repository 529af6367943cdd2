#include "Klasifikatori/preces/CenuLoguIzvelne.h"
#include "Klasifikatori/preces/MinimumaAprekins.h"
#include "Klasifikatori/preces/PardCenuAlgoritmi.h"
#include "Klasifikatori/preces/PiecenojumaInfo.h"
#include "Klasifikatori/preces/PrecesForm.h"
#include "Klasifikatori/preces/SortimentaRezgisForm.h"
#include "Klasifikatori/preces/SortimentaVide.h"
#include "platform/core/Error.h"
#include "platform/core/NumberFormat.h"
#include "platform/ui/Messages.h"
#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>

namespace {

// The card of the list's current goods item; false when there is none to open.
bool cliKarte(Tn_klprec* w) {
    try {
        w->AtvertPreciLabosanai();
    } catch (const core::Error& e) {
        ui::msg().show(e.message());
        return false;
    }
    return w->KarteAtverta;
}

} // namespace

void RaditPiecenojumaInfo(Tn_klprec* w) {
    if (!cliKarte(w)) return;
    static QPointer<TPiecenojumaInfo> f;
    if (!f) f = new TPiecenojumaInfo(w);
    // what the card's fields hold now, unsaved typing included
    f->Lauks = [w](const QString& k) {
        if (QLineEdit* e = w->KartesLauki.value(k)) return core::toNumber(e->text().trimmed());
        return w->Karte.v(k).isNull() ? 0.0 : core::toNumber(w->Karte.t(k));
    };
    f->Aizpildit();
    f->showModal();
}

void PievienotCenuLogus(Tn_klprec* w) {
    QMenu* m = w->mnParametri;
    m->addSeparator();
    QAction* algoritmi = m->addAction(QStringLiteral("Cenu algoritmi"));
    algoritmi->setObjectName(QStringLiteral("miCenuAlgoritmi"));
    QObject::connect(algoritmi, &QAction::triggered, w, [w] {
        if (!w->TiesCenuAlgoritmi || !cliKarte(w)) return;
        TPardCenuAlgoritmi* f = GetPardCenuAlgoritmi(w, w->Sesija);
        f->Karte = &w->Karte;
        f->LabotAtlauts = w->TiesLabotZovade;
        f->SaglabatKarti = [w] {
            if (!w->KarteAtverta) return true;
            try {
                return w->SaveInN_KLPREC() == 1;
            } catch (const core::Error& e) {
                ui::msg().show(e.message());
                return false;
            }
        };
        f->IeladetLaukus();
        f->showModal();
    });
    QAction* info = m->addAction(QStringLiteral("Piecenojuma informācija"));
    info->setObjectName(QStringLiteral("miPiecenojumaInfo"));
    QObject::connect(info, &QAction::triggered, w, [w] { RaditPiecenojumaInfo(w); });
    QAction* minimums = m->addAction(QStringLiteral("Minimuma aprēķins pēc formulas"));
    minimums->setObjectName(QStringLiteral("miMinimumaAprekins"));
    QObject::connect(minimums, &QAction::triggered, w, [w] {
        if (!cliKarte(w) || w->Karte.isn() == 0) return;
        static QPointer<TMinimumaAprekins> f;
        if (!f) f = new TMinimumaAprekins(w, w->Sesija);
        f->Prece = w->Karte.isn();
        f->Grupa = w->Karte.v(QStringLiteral("ISPRGRUPA")).toInt64();
        f->showModal();
    });
    QAction* rezgis = m->addAction(QStringLiteral("Sortimenta režģis"));
    rezgis->setObjectName(QStringLiteral("miSortimentaRezgis"));
    QObject::connect(rezgis, &QAction::triggered, w,
                     [w] { GetSortimentaRezgis(w, w->Sesija)->showNonModal(); });
    QAction* vide = m->addAction(QStringLiteral("Sortimenta vide"));
    vide->setObjectName(QStringLiteral("miSortimentaVide"));
    QObject::connect(vide, &QAction::triggered, w, [w] { GetSortimentaVide(w, w->Sesija)->showNonModal(); });
}
