#include "bench/Floors.h"

#include "runtime/Host.h"
#include "runtime/database/DataBase.h"
#include "runtime/objectmodel/HostImplementationRecord.h"
#include "sdk/base/InterfacePtr.h"
#include "sdk/objectmodel/HostImplementation.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <unordered_map>
#include <vector>

namespace {

class ILookedUp : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID{0x9701};
};

class LookedUp : public HostImplementation<ILookedUp> {
public:
    using HostImplementation::HostImplementation;
};

constexpr ClassID kLookedUpBoss{0x9700};
constexpr ImplementationID kLookedUpImpl{0x9702};

// A host with a database of as many objects as the benchmark's argument, and their UIDs and objects in one
// shuffled order (the same in every run), so that lookups do not walk the database in the order it grew.
class FilledDataBase {
public:
    explicit FilledDataBase(int64_t count) {
        mHost.Objects().RegisterImplementation(
            host::HostImplementationRecord<LookedUp, ILookedUp>(kLookedUpImpl));
        mHost.Objects().DefineClass(kLookedUpBoss, "looked up", {{ILookedUp::kDefaultIID, kLookedUpImpl}});
        for (int64_t i = 0; i < count; ++i) {
            InterfacePtr<ILookedUp> made(
                static_cast<ILookedUp*>(mDataBase.NewObject(kLookedUpBoss, ILookedUp::kDefaultIID)));
            mOrder.push_back({mDataBase.GetUID(made.get()), made.get()});
        }
        std::shuffle(mOrder.begin(), mOrder.end(), std::mt19937(20240611));
    }

    host::DataBase& DataBase() { return mDataBase; }
    // The entries in the shuffled order, round and round.
    const auto& Next() { return mOrder[mNext++ % mOrder.size()]; }
    const auto& All() const { return mOrder; }

private:
    struct Entry {
        UID uid;
        const ILookedUp* object; // held by the database
    };

    host::Host mHost;
    host::DataBase mDataBase;
    std::vector<Entry> mOrder;
    std::size_t mNext = 0;
};

void DataBaseInstantiate(benchmark::State& state) {
    FilledDataBase filled(state.range(0));
    for (auto _ : state) {
        InterfacePtr<IPMUnknown> found(
            filled.DataBase().Instantiate(filled.Next().uid, ILookedUp::kDefaultIID));
        benchmark::DoNotOptimize(found.get());
    }
}

void DataBaseGetUID(benchmark::State& state) {
    FilledDataBase filled(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(filled.DataBase().GetUID(filled.Next().object));
}

// The least a lookup of an object cannot avoid: a hash-map find over as many entries, and the reference
// counted on the object found (which touches the object, as handing it out does).
void FloorFindAndReference(benchmark::State& state) {
    FilledDataBase filled(state.range(0));
    std::unordered_map<UID, const ILookedUp*> map;
    for (const auto& each : filled.All())
        map.emplace(each.uid, each.object);
    for (auto _ : state) {
        const ILookedUp* found = map.find(filled.Next().uid)->second;
        found->AddRef();
        found->Release();
    }
}

} // namespace

// The cost of a lookup must not grow with the size of the database (a notes document holds 100,000).
BENCHMARK(FloorFindAndReference)->Arg(1000)->Arg(100000);
BENCHMARK(DataBaseInstantiate)->Arg(1000)->Arg(100000);
BENCHMARK(DataBaseGetUID)->Arg(1000)->Arg(100000);
QLRY_BENCHMARK_FLOOR(DataBaseInstantiate, FloorFindAndReference);
QLRY_BENCHMARK_GOAL(DataBaseInstantiate, "the ratio does not grow with N");
QLRY_BENCHMARK_FLOOR(DataBaseGetUID, FloorFindAndReference);
QLRY_BENCHMARK_GOAL(DataBaseGetUID, "the ratio does not grow with N");
