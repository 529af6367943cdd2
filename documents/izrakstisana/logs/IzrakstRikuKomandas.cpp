/*
 * Connects the register's tools for marked lines and marked waybills. PieslegtRegistraRikus gives
 * each menu entry a function that reads the keys at the click, calls an operation, with rkJa for
 * the questions some of them ask, and shows any text that comes back. Putting marked lines in
 * memory fills f.IezimetasRindas, which the copy and move commands take as their source, so that
 * step comes first and the clerk can go to another waybill in between.
 */
#include "documents/izrakstisana/logs/IzrakstRikuKomandas.h"
#include "common/data/Accessors.h"
#include "common/data/MainFormDati.h"
#include "documents/izrakstisana/logs/IzrakstisanaDati.h"
#include "documents/izrakstisana/logs/IzrakstisanaForm.h"
#include "documents/izrakstisana/operacijas/IzrakstBloksParbaude.h"
#include "documents/izrakstisana/riki/IzrakstSarakstaCenas.h"
#include "documents/izrakstisana/rindas/IzrakstRinduParnesana.h"
#include "platform/core/Error.h"
#include "platform/db/Query.h"
#include "platform/ui/Busy.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Messages.h"
#include <QAction>

namespace {

// Handed to the operations as their way of asking; any answer but Yes counts as no.
bool rkJa(const QString& q) {
    return ui::msg().ask(q, {}, ui::Yes | ui::No, ui::No) == ui::Yes;
}

void rkPieslegt(TIzrakstisana& f, const char* teksts, std::function<void()> darbiba) {
    QAction* x = f.Darbiba(IzvelnesVards(QString::fromUtf8(teksts)));
    if (!x) return;
    x->setProperty("gatavs", true);
    x->setEnabled(true);
    QObject::connect(x, &QAction::triggered, &f, std::move(darbiba));
}

// The lines and totals of the current waybill again, the lines grid in focus.
void rkRindasNo(TIzrakstisana& f) {
    // Pending edits of header and line are cancelled before the lines are opened again: a tool has
    // just worked on the same rows in the database, and an old edit must not be saved over them.
    f.Dati->O_PAVADZ.cancelPending();
    f.Dati->O_PRECE.cancelPending();
    f.AtvertPavadzimesRindas();
    f.grdO_PRCOUT->setFocus();
    f.RaditPavadzimesSummas();
}

} // namespace

void PieslegtRegistraRikus(TIzrakstisana& f) {
    rkPieslegt(f, "Sadalīt pavadzīmi reversā PVN likmēs", [&f] {
        const qint64 p = f.Dati->TekosaPavadzime();
        if (p == 0) return;
        try {
            ReversaSadalijums r;
            {
                // The inner block ends the busy state before the result text is shown.
                ui::Busy busy;
                r = SadalitPavadzimiReversa(*f.Sesija.ZOVADE_DB, f.Sesija, f.Sesija, p, rkJa);
            }
            if (!r.Zina.isEmpty()) ui::msg().show(r.Zina);
        } catch (const core::Error& e) {
            ui::msg().show(e.message());
        }
        // Outside the try, so the list is reloaded after an error as well.
        f.MakeO_PAVADZSQL(p, false);
    });
    rkPieslegt(f, "Iezīmētās zovade ielikt atmiņā", [&f] {
        // the grid's marks in row order; nothing marked leaves the memory empty
        const std::vector<qint64> k = f.grdO_PRCOUT->markedKeys();
        f.IezimetasRindas.assign(k.begin(), k.end());
        // each line's goods with the waybill's department and the line's quantity, in mark order
        db::Query q(
            *f.Sesija.ZOVADE_DB,
            QStringLiteral("SELECT L.ISPRECE, H.ISNODALA, L.DAUDZUMS FROM O_PRCOUT L JOIN O_PAVOUT H ON "
                           "H.ISN = L.ISPAVOUT WHERE L.ISN = :L"));
        // the lines are of one waybill, so of one department: the list takes them in one go
        int nodala = 0;
        std::vector<std::pair<int, double>> preces;
        for (const qint64 r : k) {
            q.setParam(u"L", r);
            q.open();
            // A line no longer in the database gives no row and is left out of the goods list,
            // though its key stays in f.IezimetasRindas.
            if (!q.eof()) {
                nodala = q.field(1).asInt();
                preces.emplace_back(q.field(0).asInt(), q.field(2).asDouble());
            }
            q.close();
        }
        if (!preces.empty()) AddToMemoryZovade(&f, nodala, preces);
    });
    rkPieslegt(f, "Kopēt iezīmētās uz tekošo pavadzīmi", [&f] {
        const qint64 p = f.Dati->TekosaPavadzime();
        if (p == 0) return;
        try {
            const RinduKopesana r = KopetIezimetasRindas(*f.Sesija.ZOVADE_DB, f.Sesija, p, f.IezimetasRindas);
            // These messages do not stop the command: after them, and after an error too, the
            // lines are read again.
            for (const QString& z : r.Zinas)
                ui::msg().show(z);
        } catch (const core::Error& e) {
            ui::msg().show(e.message());
        }
        rkRindasNo(f);
    });
    rkPieslegt(f, "Pārvietot iezīmētās uz tekošo pavadzīmi", [&f] {
        try {
            const QString z = ParvietotIezimetasRindas(*f.Sesija.ZOVADE_DB, f.Sesija,
                                                       f.Dati->TekosaPavadzime(), f.IezimetasRindas, rkJa);
            // Unlike in the copy above, a returned text ends the command with the window left as
            // it is; only an empty one leads to the refresh.
            if (!z.isEmpty()) {
                ui::msg().show(z);
                return;
            }
        } catch (const core::Error& e) {
            ui::msg().show(e.message());
            return;
        }
        rkRindasNo(f);
    });
    rkPieslegt(f, "Bloķēt iezīmētās pavadzīmes labošanai", [&f] {
        const qint64 p = f.Dati->TekosaPavadzime();
        BloketIezimetasPavadzimes(*f.Sesija.ZOVADE_DB, f.Sesija.LietotajaDati(), f.grdO_PAVOUT->markedKeys(),
                                  p);
        f.MakeO_PAVADZSQL(p, false);
    });
    rkPieslegt(f, "Attīrīt pārbaudes daudzumu", [&f] {
        const QString z = AttiritParbaudesDaudzumu(*f.Sesija.ZOVADE_DB, f.Sesija.LietotajaDati(),
                                                   f.grdO_PAVOUT->markedKeys(), rkJa);
        if (!z.isEmpty()) ui::msg().show(z);
        f.MakeO_PAVADZSQL(f.Dati->TekosaPavadzime(), false);
    });
    // a price change is a change of the waybill: only with the change right
    if (f.Tiesibas.VarLabot)
        rkPieslegt(f, "Mainīt pārdošanas cenu no preču saraksta", [&f] {
            const qint64 p = f.Dati->TekosaPavadzime();
            if (p == 0) return;
            const QString z = MainitCenasNoSaraksta(*f.Sesija.ZOVADE_DB, f.Sesija, p, rkJa);
            if (!z.isEmpty()) {
                ui::msg().show(z);
                return;
            }
            rkRindasNo(f);
            f.MakeO_PAVADZSQL(p, false);
        });
}
