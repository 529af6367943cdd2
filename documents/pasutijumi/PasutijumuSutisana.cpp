#include "documents/pasutijumi/PasutijumuSutisana.h"

#include "common/data/Valodas.h"
#include "platform/core/Error.h"

bool SutitPasutijumus(IPasutijumuDokumentuSutitaji& s, IPasutijumuDokumentuSutitaji::Kanals k,
                      const std::vector<qint64>& iezimetie, const QString& rinduKartiba,
                      const std::function<void(const QString&)>& zinot) {
    if (iezimetie.empty()) {
        if (zinot)
            zinot(TranslateLine(QStringLiteral("Pasutijumi"), QStringLiteral("ArElektron1"),
                                QStringLiteral("Nav iezīmēti pasūtījumi, kam sūtīt !!!")));
        return false;
    }
    if (iezimetie.size() == 1) {
        s.Radit(k, int(iezimetie.front()), rinduKartiba);
        return true;
    }
    // the sent mark is refused alike for every order: told once, none sent
    if (const QString a = s.Atteikums(); !a.isEmpty()) {
        if (zinot) zinot(a);
        return false;
    }
    QStringList kludas;
    for (qint64 p : iezimetie) {
        // unattended: one order's failure must not keep the others from going
        QString kluda;
        try {
            kluda = s.Sutit(k, int(p), rinduKartiba);
        } catch (const core::Error& e) {
            kluda = e.message();
        }
        if (!kluda.isEmpty()) kludas << s.Numurs(int(p)).trimmed() + QStringLiteral(": ") + kluda;
    }
    // nothing else tells the clerk which orders did not go out: once, after the run
    if (!kludas.isEmpty() && zinot)
        zinot(TranslateLine(QStringLiteral("Pasutijumi"), QStringLiteral("NavNosutiti1"),
                            QStringLiteral("Nav nosūtīti:")) +
              QLatin1Char('\n') + kludas.join(QLatin1Char('\n')));
    return true;
}
