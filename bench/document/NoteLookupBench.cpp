#include "bench/Floors.h"

#include "runtime/Host.h"
#include "runtime/database/Documents.h"
#include "runtime/document/DocumentContent.h"
#include "runtime/document/DocumentMaker.h"
#include "sdk/base/InterfacePtr.h"
#include "sdk/document/IDocument.h"
#include "sdk/document/IStoryList.h"
#include "sdk/objectmodel/UtilsBoss.h"
#include "sdk/selection/ITextSelectionUtils.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <vector>

namespace {

// A host with one open document of as many notes as the benchmark's argument in one story, and text
// indexes of that story in one shuffled order (the same in every run), half of them inside notes.
class OneStoryOfNotes {
public:
    explicit OneStoryOfNotes(int64_t notes) {
        host::GeneratedNotes wanted;
        wanted.notes = static_cast<int32>(notes);
        wanted.stories = 1;
        IDocument* document = mHost.OpenDocuments().Open(host::MakeNotesDocument(wanted));
        const InterfacePtr<IStoryList> stories(document);
        mStory = stories->GetNthStoryRef(0);
        const host::StoryContent& story = *mHost.OpenDocuments().ContentOf(document)->Story(mStory.GetUID());
        for (const host::InlineItem& item : story.items) {
            mIndexes.push_back(item.index + 3);
            mIndexes.push_back(item.index - 3);
        }
        std::shuffle(mIndexes.begin(), mIndexes.end(), std::mt19937(20261212));
    }

    const UIDRef& Story() const { return mStory; }
    int32 NextIndex() { return mIndexes[mNext++ % mIndexes.size()]; }
    const std::vector<int32>& Indexes() const { return mIndexes; }

private:
    host::Host mHost;
    UIDRef mStory;
    std::vector<int32> mIndexes;
    std::size_t mNext = 0;
};

// Where the caret stands among a story's notes, as a caret move asks it: the utility (47895) finds the
// note whose span holds the index.
void NotePositionLookup(benchmark::State& state) {
    OneStoryOfNotes document(state.range(0));
    const auto utils = UtilsBoss::Query<ITextSelectionUtils>();
    for (auto _ : state) {
        int32 position = -1;
        benchmark::DoNotOptimize(utils->FindNotePosition(document.Story(), document.NextIndex(), position));
        benchmark::DoNotOptimize(position);
    }
}

// The least such a look-up cannot avoid: one binary search over as many sorted anchors.
void FloorSortedSearch(benchmark::State& state) {
    OneStoryOfNotes document(state.range(0));
    std::vector<int32> anchors = document.Indexes();
    std::sort(anchors.begin(), anchors.end());
    for (auto _ : state) {
        const int32 index = document.NextIndex();
        benchmark::DoNotOptimize(std::upper_bound(anchors.begin(), anchors.end(), index));
    }
}

} // namespace

BENCHMARK(NotePositionLookup)->Arg(1000)->Arg(10000)->Arg(100000);
BENCHMARK(FloorSortedSearch)->Arg(1000)->Arg(10000)->Arg(100000);
QLRY_BENCHMARK_FLOOR(NotePositionLookup, FloorSortedSearch);
QLRY_BENCHMARK_GOAL(NotePositionLookup, "the ratio does not grow with N");
