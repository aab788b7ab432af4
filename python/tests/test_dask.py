"""Records are independent and their seeds derived: a cluster of worker processes
scrambling each record from its derived seed gives what map() gives in one process."""

import pytest

import quiffle

distributed = pytest.importorskip("distributed")
bag = pytest.importorskip("dask.bag")

SEED = 20270104


def test_a_dask_cluster_of_two_processes_gives_what_map_gives():
    subjects = ["the weather", "a recipe", "the history of Rome", "tax law", "poetry"]
    prompts = [f"Please write {i % 7 + 1} careful sentences about {subjects[i % 5]} "
               f"for reader number {i}." for i in range(100_000)]
    scrambler = quiffle.Scrambler(mode="swap", gap=1)
    expected = [(r.text, r.seed) for r in scrambler.map(prompts, seed=SEED)]

    with distributed.LocalCluster(n_workers=2, processes=True, threads_per_worker=1,
                                  dashboard_address=None) as cluster, \
            distributed.Client(cluster) as client:
        records = [(text, quiffle.derived_seed(SEED, r, 0)) for r, text in enumerate(prompts)]
        made = bag.from_sequence(records, npartitions=16).starmap(scrambler.scramble)
        results = made.compute(scheduler=client)
        workers = client.run(lambda: __import__("os").getpid())
    assert len(set(workers.values())) == 2
    assert [(r.text, r.seed) for r in results] == expected
