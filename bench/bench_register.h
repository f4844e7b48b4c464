#ifndef TAVRIM_BENCH_REGISTER_H
#define TAVRIM_BENCH_REGISTER_H

// Each source registers its benchmarks once the process is set up.
void registerTavrimBenchmarks();
void registerPeerBenchmarks();
void registerProcessBenchmarks();
void registerBatchBenchmarks();

#endif
