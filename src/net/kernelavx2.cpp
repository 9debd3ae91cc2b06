/*
 * Builds the AVX2 instance of the shared training kernel: Avx2Lanes supplies four-lane float and
 * double registers plus eight-float registers for sums, and avx2Kernel hands the resulting kernel
 * to callers.
 */
#include "net/trainingkernel.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <type_traits>

#include <immintrin.h>

// Everything below is built for AVX2; it runs only where kernelVariantSupported says so.
#if defined(__clang__)
#pragma clang attribute push(__attribute__((target("avx2"))), apply_to = function)
#else
#pragma GCC target("avx2")
#endif

#include "net/kernelbody.h"

// The C library's arctangent of each lane, in the vector function ABI for AVX2.
extern "C" __m256d _ZGVdN4v_atan(__m256d);

namespace {

// Each float or double register holds four neurons; widen and narrow convert between the __m128
// floats and the __m256d doubles.
struct Avx2Lanes {
    static constexpr int lanes = 4;
    using F = __m128;
    using D = __m256d;

    static F loadF(const float *source) { return _mm_loadu_ps(source); }
    static void storeF(float *target, F value) { _mm_storeu_ps(target, value); }
    static D widen(F value) { return _mm256_cvtps_pd(value); }
    static F narrow(D value) { return _mm256_cvtpd_ps(value); }
    static F splatF(float value) { return _mm_set1_ps(value); }
    static D splatD(double value) { return _mm256_set1_pd(value); }
    static D arctangent(D value) { return _ZGVdN4v_atan(value); }

    static constexpr int wideLanes = 8;
    using Wide = __m256;

    static Wide loadWide(const float *source) { return _mm256_loadu_ps(source); }
    static void storeWide(float *target, Wide value) { _mm256_storeu_ps(target, value); }
    static Wide splatWide(float value) { return _mm256_set1_ps(value); }

    // With these counts an update group spans at most 4 x 4 = 16 neurons, a forward or Jacobian
    // group at most 4 x 8 = 32, and each Jacobian tile two outputs.
    static constexpr int updateBlocks = 4;
    static constexpr int sumBlocks = 4;
    static constexpr int jacobianOutputs = 2;
};

} // namespace

const TrainingKernel &avx2Kernel()
{
    // The kernel is built once, on the first call, and later calls return the same object.
    static const TrainingKernel kernel = kernelbody::makeKernel<Avx2Lanes>();
    return kernel;
}

#if defined(__clang__)
#pragma clang attribute pop
#endif
