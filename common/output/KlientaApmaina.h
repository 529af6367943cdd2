#pragma once
#include <QList>
#include <QString>

// Hand-over of a printed sales waybill to the client's document exchange. The exchange sender fills
// the real one in; until then (and in tests) a stand-in does nothing. Only the client's exchange kind
// and folder travel with it, never the peer's stored credentials.
struct IKlientaApmaina {
    virtual ~IKlientaApmaina() = default;
    // kind 1: through the exchange service; kind 3: the EDI invoice file into `mape`.
    virtual void Nodot(int pavadzime, int veids, const QString& mape) = 0;
};

struct NeNodotApmainai : IKlientaApmaina {
    void Nodot(int, int, const QString&) override {}
};

// Keeps every hand-over, for tests.
struct IerakstitApmainu : IKlientaApmaina {
    struct Nodosana {
        int pavadzime = 0, veids = 0;
        QString mape;
    };
    QList<Nodosana> nodosanas;
    void Nodot(int pavadzime, int veids, const QString& mape) override {
        nodosanas.push_back({pavadzime, veids, mape});
    }
};

inline IKlientaApmaina*& KlientaApmainaVieta() {
    static NeNodotApmainai nekas;
    static IKlientaApmaina* p = &nekas;
    return p;
}
inline IKlientaApmaina& KlientaApmaina() {
    return *KlientaApmainaVieta();
}
// Replaces the hand-over (nullptr restores the stand-in). Not owned.
inline void IestatitKlientaApmainu(IKlientaApmaina* a) {
    static NeNodotApmainai nekas;
    KlientaApmainaVieta() = a ? a : &nekas;
}
